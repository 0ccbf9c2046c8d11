// Test helper: board captures built from the reference boards as a board-selection screen shows
// them. Dimmed to half its brightness, a reference differs from itself at every pixel (none of
// its pixels is dark), so the difference picture is black exactly where the board was kept.
#pragma once

#include <vector>

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

// `board` := a copy of `picture` with every channel halved outside the rectangles `kept`
// (picture coordinates, y from the top, edges included). False when `board` cannot be made.
bool DimPicture(const CxImage& picture, const std::vector<PixelRect>& kept, CxImage& board);

// DimPicture of reference board `reference` (its template picture); false when there is none.
bool DimmedBoard(int reference, const std::vector<PixelRect>& kept, CxImage& board);

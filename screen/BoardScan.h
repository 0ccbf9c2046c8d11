// The board scan's search: the places where a board capture equals a reference board in the
// shape of a highlighted street's bar.
#pragma once

#include "framework/PixelGeometry.h"
#include "game/StreetTables.h"
#include "toolkit/ImageBuffer.h"

// Fills `marks` (emptied first) from a board capture of BoardWidth x BoardHeight pixels whose
// top-left corner is `origin` in window coordinates: against the first reference board, and when
// that gives nothing, against the second. Each mark is the centre of a bar plus the origin, the
// across bars first. A scan that would give more than MaxBoardMarks gives none.
void FindBoardMarks(const CxImage& board, PixelPoint origin, BoardMarkList& marks);

// The board scan's search: the places where a board capture equals a reference board in the
// shape of a highlighted street's bar.
#pragma once

#include <array>

#include "framework/PixelGeometry.h"
#include "game/StreetTables.h"
#include "toolkit/ImageBuffer.h"

// The bars searched, in this order; a null bar is never found.
using MarkBarPictures = std::array<const CxImage*, 2>;

// Fills `marks` (emptied first) from a board capture of BoardWidth x BoardHeight pixels whose
// top-left corner is `origin` in window coordinates: against the first reference board, and when
// that gives nothing, against the second. Each mark is the centre of a bar plus the origin, the
// across bars first. A scan that would give more than MaxBoardMarks gives none.
void FindBoardMarks(const CxImage& board, PixelPoint origin, BoardMarkList& marks);

// The scan against one reference: the difference picture of `board` against `reference`
// (BoardDiffThreshold) is searched for the first bar, and when it is not there for the second;
// each place found is appended to `marks` (centre plus origin) and outlined on the difference
// picture, until neither bar is found. False as soon as a place is found while `marks` already
// holds MaxBoardMarks. The plain pixel route runs this loop as it reads; the fast route keeps one
// bit a pixel of the difference picture instead and gives the same marks in the same order.
bool CollectBoardMarks(const CxImage& board, const CxImage& reference, const MarkBarPictures& bars, PixelPoint origin,
                       BoardMarkList& marks);

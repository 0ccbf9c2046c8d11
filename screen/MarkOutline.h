// The square outline the board scan draws over each mark it finds, so that the same place does
// not match again: the region frame's green, MarkBlotHalfSize pixels round the mark's centre.
#pragma once

#include "framework/PixelGeometry.h"
#include "screen/BoardTables.h"
#include "toolkit/ImageBuffer.h"

inline constexpr RgbQuad MarkOutlineColour = RgbQuadOf(MakeColorRef(0, 255, 0));

// Calls `visit(y, left, right)` for each run of the outline's pixels round `centre` in a row
// (picture coordinates, y from the top, both ends included) that lies inside a picture of
// `width` x `height`, clipped to it: the whole top and bottom rows, and the two sides.
template <class Visit> void ForEachOutlineRun(PixelPoint centre, int width, int height, Visit visit)
{
    const int left = centre.x - MarkBlotHalfSize;
    const int right = centre.x + MarkBlotHalfSize;
    const int top = centre.y - MarkBlotHalfSize;
    const int bottom = centre.y + MarkBlotHalfSize;
    const auto run = [&](int y, int from, int to) {
        if (y >= 0 && y < height && to >= 0 && from < width && from <= to)
            visit(y, from < 0 ? 0 : from, to >= width ? width - 1 : to);
    };
    for (int y = top; y <= bottom; ++y) {
        if (y == top || y == bottom) {
            run(y, left, right);
        } else {
            run(y, left, left);
            run(y, right, right);
        }
    }
}

// Whether the outline round `centre` has a pixel in `area` (edges included).
inline bool OutlineMeets(PixelPoint centre, const PixelRect& area)
{
    const int h = MarkBlotHalfSize;
    const bool meetsSquare = area.left <= centre.x + h && area.right >= centre.x - h && area.top <= centre.y + h &&
                             area.bottom >= centre.y - h;
    const bool insideHole =
        area.left > centre.x - h && area.right < centre.x + h && area.top > centre.y - h && area.bottom < centre.y + h;
    return meetsSquare && !insideHole;
}

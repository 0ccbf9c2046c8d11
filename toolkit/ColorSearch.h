// Colour searches on image buffers: find one pixel of a colour, count a colour, and turn a
// picture into two colours.
//
// Colours are ColorRef values (red in the low byte); pictures are read as 24-bit blue, green,
// red, rows stored bottom-up; coordinates are picture coordinates, y from the top. A pixel is
// within tolerance t of a colour when each of its blue, green and red differs by at most t.
#pragma once

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"
#include "toolkit/TrueColorView.h"

enum ColorSearchMode { ColorSearchWholeRect = 0, ColorSearchFirstRow = 1 };
enum ColorSearchSide { ColorSearchLeftOrTop = 0, ColorSearchRightOrBottom = 1 };

// Looks for a pixel within g_colorTolerance of `color` in the rectangle (x0, y0)-(x1, y1);
// x1 and y1 belong to it when `inclusive` is set. The rectangle is clipped to the picture.
//   mode 0, side 0: the match with the smallest x (the uppermost of equals);
//   mode 0, side 1: the match with the largest x (the uppermost of equals);
//   mode 1, side 0: the leftmost match of the first row from the top that holds one;
//   mode 1, side 1: the leftmost match of the first row from the bottom that holds one.
// When the clipped rectangle starts at or beyond the right or bottom edge the result is false
// and the point unchanged; otherwise a search without a match gives false and (-1, -1).
bool FindColorPixel(const CxImage& picture, ColorRef color, PixelPoint& point, int x0, int y0, int x1, int y1, int mode,
                    int side, bool inclusive);

// Pixels of the whole picture within `tolerance` of `color`.
int CountColorPixels(const CxImage& picture, ColorRef color, int tolerance);
// The same on a view: 16 pixels at a time where SSE2 is there, else (and in the plain form)
// pixel by pixel. Both give the same count.
int CountColorPixelsInView(const TrueColorView& view, ColorRef color, int tolerance);
int CountColorPixelsInViewPlain(const TrueColorView& view, ColorRef color, int tolerance);

// Sets every pixel within `tolerance` of `foreground` to `foreground` and every other pixel to
// `background`; true when at least one pixel became foreground.
bool BinarizeBitmap(CxImage& picture, ColorRef foreground, ColorRef background, int tolerance);

// Point and rectangle helpers on PixelPoint and PixelRect. Rectangles are left, top, right,
// bottom; Geometry_win.h gives the same operations on the platform's POINT and RECT and the
// ones that need a window.
#pragma once

#include "framework/PixelGeometry.h"

bool PointsEqual(const PixelPoint& p1, const PixelPoint& p2);

// Euclidean distance; exact for any two int points (no 32-bit overflow of the squares).
float PointDistance(const PixelPoint& p1, const PixelPoint& p2);

// Whether (x, y), counted from a window's outer top-left corner, lies in the window of that
// rectangle; the column x = width and the row y = height count as inside.
bool IsPointInWindowRect(const PixelRect& windowRect, int x, int y);

PixelRect OffsetRectX(const PixelRect& rect, int d);
PixelRect OffsetRectY(const PixelRect& rect, int d);
// The rectangle moved by the point: offsets about a point made a rectangle.
PixelRect OffsetRectBy(const PixelRect& rect, PixelPoint by);

// The rectangle moved so that its top-left corner is the origin.
PixelRect NormalizeRect(const PixelRect& rect);

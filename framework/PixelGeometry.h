// Portable points and rectangles in pixels, laid out like the platform's POINT and RECT so
// that Windows code converts between them field by field. Whether a rectangle's right and
// bottom edges are included is said by each function that takes one.
#pragma once

struct PixelPoint {
    int x = 0;
    int y = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline bool operator==(const PixelPoint& a, const PixelPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const PixelPoint& a, const PixelPoint& b) { return !(a == b); }
inline bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator!=(const PixelRect& a, const PixelRect& b) { return !(a == b); }

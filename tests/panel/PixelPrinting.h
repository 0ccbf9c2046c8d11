// Test output of points and rectangles.
#pragma once

#include <ostream>

#include "framework/PixelGeometry.h"

inline std::ostream& operator<<(std::ostream& out, const PixelPoint& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, const PixelRect& r)
{
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

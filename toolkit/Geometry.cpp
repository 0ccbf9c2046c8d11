#include "toolkit/Geometry.h"

#include <cmath>

bool PointsEqual(const PixelPoint& p1, const PixelPoint& p2) { return p1.x == p2.x && p1.y == p2.y; }

float PointDistance(const PixelPoint& p1, const PixelPoint& p2)
{
    const double dx = static_cast<double>(p2.x) - p1.x;
    const double dy = static_cast<double>(p2.y) - p1.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

bool IsPointInWindowRect(const PixelRect& windowRect, int x, int y)
{
    const long long width = static_cast<long long>(windowRect.right) - windowRect.left;
    const long long height = static_cast<long long>(windowRect.bottom) - windowRect.top;
    return x >= 0 && x <= width && y >= 0 && y <= height;
}

PixelRect OffsetRectX(const PixelRect& rect, int d) { return {rect.left + d, rect.top, rect.right + d, rect.bottom}; }

PixelRect OffsetRectY(const PixelRect& rect, int d) { return {rect.left, rect.top + d, rect.right, rect.bottom + d}; }

PixelRect OffsetRectBy(const PixelRect& rect, PixelPoint by) { return OffsetRectY(OffsetRectX(rect, by.x), by.y); }

PixelRect NormalizeRect(const PixelRect& rect) { return OffsetRectY(OffsetRectX(rect, -rect.left), -rect.top); }

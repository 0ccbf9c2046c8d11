#include "toolkit/Geometry_win.h"

#include "toolkit/Geometry.h"

bool PointsEqual(const POINT& p1, const POINT& p2) { return PointsEqual(ToPixelPoint(p1), ToPixelPoint(p2)); }

float PointDistance(const POINT& p1, const POINT& p2) { return PointDistance(ToPixelPoint(p1), ToPixelPoint(p2)); }

RECT OffsetRectX(const RECT& rect, int d) { return ToRECT(OffsetRectX(ToPixelRect(rect), d)); }

RECT OffsetRectY(const RECT& rect, int d) { return ToRECT(OffsetRectY(ToPixelRect(rect), d)); }

RECT NormalizeRect(const RECT& rect) { return ToRECT(NormalizeRect(ToPixelRect(rect))); }

bool IsPointInWindow(HWND window, int x, int y)
{
    RECT rect;
    if (!GetWindowRect(window, &rect))
        return false;
    return IsPointInWindowRect(ToPixelRect(rect), x, y);
}

void WindowPointToScreen(HWND window, POINT& point)
{
    // The point as a client point on the screen, plus the window's corner as a client point
    // (negative by the caption and border): the point plus the window rectangle's corner.
    ClientToScreen(window, &point);
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(window, &corner);
    point.x += corner.x;
    point.y += corner.y;
}

POINT WindowPointToScreenPos(HWND window, int x, int y)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {x + rect.left, y + rect.top};
}

RECT VirtualScreenRect()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// Geometry on the platform's POINT and RECT, and the window-coordinate conversions.
// Game-window coordinates count from the window's outer top-left corner (its window rectangle,
// caption and border included); screen coordinates from the primary screen's top-left corner.
#pragma once

#include <windows.h>

#include "framework/PixelGeometry.h"

inline PixelPoint ToPixelPoint(const POINT& p) { return {p.x, p.y}; }
inline PixelRect ToPixelRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
inline RECT ToRECT(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

bool PointsEqual(const POINT& p1, const POINT& p2);
float PointDistance(const POINT& p1, const POINT& p2);
RECT OffsetRectX(const RECT& rect, int d);
RECT OffsetRectY(const RECT& rect, int d);
RECT NormalizeRect(const RECT& rect);

// Whether (x, y) in game-window coordinates lies in the window, its far column and row
// included; false when the window is gone.
bool IsPointInWindow(HWND window, int x, int y);

// Game-window point to screen point, in place.
void WindowPointToScreen(HWND window, POINT& point);

// Game-window point (x, y) as a screen point.
POINT WindowPointToScreenPos(HWND window, int x, int y);

// The virtual screen: the rectangle that holds every monitor, in screen coordinates, right and
// bottom excluded. Monitors left of or above the primary one give it a negative left or top.
RECT VirtualScreenRect();

// The control panel's fixed layout in client pixels: the text slots over the skin, the button
// places, the fold of Expand/Collapse and the enlargement above 96 DPI. Portable.
#pragma once

#include "framework/PixelGeometry.h"
#include "resources/resource.h"

// Text slot 0 to 4 of a client area of width x height: the slots keep their distance from
// the right and bottom edges.
PixelRect TextSlotRect(int slot, int width, int height);

// How the skin, copied 1:1 from its point `from` to the top-left corner of an area of width x
// height, lies on that area: the part it covers, and the bare strips right of it and below it,
// which the paint fills. Right and bottom edges excluded; a strip is empty where the skin reaches
// the area's edge.
struct SkinCover {
    PixelRect skin;
    PixelRect right;
    PixelRect below;
};
SkinCover SkinCoverOf(int width, int height, int skinWidth, int skinHeight, PixelPoint from);

// Buttons, 90 x 28 each, at their places in client pixels.
inline constexpr int ButtonWidth = 90;
inline constexpr int ButtonHeight = 28;
struct ButtonPlace {
    int id;
    int x;
    int y;
};
inline constexpr ButtonPlace ButtonPlaces[] = {
    {IDC_SHOW_HINT, 16, 237}, {IDC_PLAY_HINT, 16, 271}, {IDC_AUTOPLAY, 120, 237}, {IDC_EXPAND, 120, 271}};

// Collapsing folds this many pixels of the panel's top away; the skin is then painted from
// this row.
inline constexpr int CollapseHeight = 232;

// Above 96 DPI: the display's place and size, and the panel's outer size from the skin's.
inline constexpr PixelRect LargeDisplayRect{8, 11, 8 + 220, 11 + 180};
// The mean of the horizontal and vertical DPI, truncated.
int PanelDpi(int dpiX, int dpiY);
// The outer size the panel takes at this DPI, (0, 0) when it keeps its template's size.
PixelPoint EnlargedPanelSize(int dpi, int skinWidth, int skinHeight);

#include "panel/PanelLayout.h"

#include <algorithm>

PixelRect TextSlotRect(int slot, int w, int h)
{
    switch (slot) {
    case 0:
        return {9, h - 19, w - 75, h - 2};
    case 1:
        return {w - 59, h - 19, w, h - 4};
    case 2:
        return {w - 218, h - 138, w - 116, h - 125};
    case 3:
        return {w - 115, h - 138, w - 5, h - 125};
    case 4:
        return {w - 218, h - 125, w - 5, h - 110};
    default:
        return {};
    }
}

SkinCover SkinCoverOf(int width, int height, int skinWidth, int skinHeight, PixelPoint from)
{
    const int coveredWidth = std::max(0, std::min(width, skinWidth - from.x));
    const int coveredHeight = std::max(0, std::min(height, skinHeight - from.y));
    return {{0, 0, coveredWidth, coveredHeight},
            {coveredWidth, 0, width, coveredHeight},
            {0, coveredHeight, width, height}};
}

int PanelDpi(int dpiX, int dpiY) { return (dpiX + dpiY) / 2; }

PixelPoint EnlargedPanelSize(int dpi, int skinWidth, int skinHeight)
{
    if (dpi <= 96)
        return {0, 0};
    const double heightFactor = dpi > 144 ? 1.39 : dpi > 120 ? 1.21 : 1.18;
    return {static_cast<int>(skinWidth * 1.03), static_cast<int>(skinHeight * heightFactor)};
}

// A known picture for capture tests, and a window of our own that shows it.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "tests/support/PictureWindow_win.h"
#include "toolkit/ImageBuffer.h"

inline COLORREF WindowPattern(int x, int y) { return RGB((x * 7) & 0xFF, (y * 5) & 0xFF, (x + 3 * y) & 0xFF); }

// The colour of pixel (x, y), counted from the top, of a device bitmap.
inline COLORREF BitmapPixel(HBITMAP bitmap, int x, int y)
{
    CxImage image;
    if (!image.CreateFromHBITMAP(bitmap))
        return CLR_INVALID;
    const RgbQuad c = image.GetPixelColor(x, static_cast<long>(image.GetHeight()) - 1 - y, false);
    return RGB(c.red, c.green, c.blue);
}

// The pattern's block of width x height at (x0, y0) as a 24-bit image.
struct WindowPatternImage {
    WindowPatternImage(int x0, int y0, int width, int height)
    {
        image.Create(width, height, 24, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const COLORREF c = WindowPattern(x0 + x, y0 + y);
                image.SetPixelColorRef(x, height - 1 - y, MakeColorRef(GetRValue(c), GetGValue(c), GetBValue(c)));
            }
    }
    CxImage image;
};

// A device-independent bitmap of the pattern's block of width x height at (x0, y0).
inline HBITMAP WindowPatternBitmap(int x0, int y0, int width, int height)
{
    return WindowPatternImage(x0, y0, width, height).image.MakeBitmap();
}

// A window at (x, y) showing the pattern: pixel (x, y) of the window is WindowPattern(x, y).
class PatternWindow : public PictureWindow {
public:
    PatternWindow(int x, int y, int width, int height)
        : PictureWindow(x, y, WindowPatternImage(0, 0, width, height).image)
    {
    }
};

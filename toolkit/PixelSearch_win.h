// The pixel searches on device bitmaps and on regions of windows. Each turns its bitmaps into
// image buffers and runs the portable loops (TemplateSearch.h, ColorSearch.h, PixelHash.h,
// DiffPicture.h); pictures handed out are new device-independent bitmaps owned by the caller.
//
// Colours are COLORREF (red in the low byte). Window rectangles include their right and bottom
// edges and are in CaptureRegion's coordinates: screen coordinates for the desktop window, else
// from the window's outer top-left corner, cut from g_screenSnapshot. The frame flags draw on
// the live window after the capture, green around the region and red around the match.
#pragma once

#include <windows.h>

#include <cstdint>

#include "toolkit/ColorSearch.h"
#include "toolkit/DiffPicture.h"
#include "toolkit/PixelHash.h"
#include "toolkit/TemplateSearch.h"

bool FindBitmapInBitmap(HBITMAP picture, HBITMAP templ, POINT& point);
bool FindBitmap(HBITMAP picture, HBITMAP templ, POINT& point);
bool FindBitmapInBitmapFuzzy(HBITMAP picture, HBITMAP templ, POINT& point, int percentage);

// The point comes back in the window's coordinates.
bool FindBitmapInWindow(HWND window, HBITMAP templ, POINT& point, int left, int top, int right, int bottom,
                        bool markFound, bool markRegion);
bool FindBitmapInWindowFuzzy(HWND window, HBITMAP templ, POINT& point, int left, int top, int right, int bottom,
                             bool markFound, bool markRegion, int percentage);
// The same with the template loaded from the program's bitmap resource `number`.
bool FindResBitmapInWindow(HWND window, WORD number, POINT& point, int left, int top, int right, int bottom,
                           bool markFound, bool markRegion);
bool FindResBitmapInWindowFuzzy(HWND window, WORD number, POINT& point, int left, int top, int right, int bottom,
                                bool markFound, bool markRegion, int percentage);
bool FindResBitmapInBitmap(HBITMAP picture, WORD number, POINT& point);

bool FindColorPixel(HBITMAP picture, COLORREF color, POINT& point, int x0, int y0, int x1, int y1, int mode, int side,
                    bool inclusive);
int CountColorPixels(HBITMAP picture, COLORREF color, int tolerance);
int CountColorPixelsInWindow(HWND window, COLORREF color, int left, int top, int right, int bottom, int tolerance);

// Stores the two-colour picture in `result`; when `result` held `picture` itself, that bitmap
// is deleted first (any other bitmap it held is left alone).
bool BinarizeBitmap(HBITMAP picture, COLORREF foreground, COLORREF background, HBITMAP& result, int tolerance);
// False, with 0xFFFFFFFF, when no pixels could be read from the bitmap.
bool BitmapPixelCrc(HBITMAP picture, uint32_t& hash);
// Stores the difference of `a` against `b` (a's size) in `result`. Always true.
bool DiffBitmaps(HBITMAP a, HBITMAP b, HBITMAP& result, int threshold, int dx, int dy);
bool DiffWithResBitmap(WORD number, HBITMAP b, HBITMAP& result, int threshold, int dx, int dy);

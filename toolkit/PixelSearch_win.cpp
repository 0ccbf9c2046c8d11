#include "toolkit/PixelSearch_win.h"

#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "toolkit/Capture_win.h"

namespace {

bool SearchBitmap(HBITMAP picture, HBITMAP templ, POINT& point, int percentage)
{
    CxImage pictureImage;
    CxImage templateImage;
    if (!pictureImage.CreateFromHBITMAP(picture) || !templateImage.CreateFromHBITMAP(templ))
        return false;
    PixelPoint found{point.x, point.y};
    if (!FindBitmapInBitmapFuzzy(pictureImage, templateImage, found, percentage))
        return false;
    point = POINT{found.x, found.y};
    return true;
}

bool SearchWindow(HWND window, HBITMAP templ, POINT& point, int left, int top, int right, int bottom, bool markFound,
                  bool markRegion, int percentage)
{
    HBITMAP capture = nullptr;
    CaptureRegion(window, left, top, right, bottom, capture, false);
    CBitmap ownedCapture(capture);
    const bool found = SearchBitmap(capture, templ, point, percentage);
    if (found) {
        point.x += left;
        point.y += top;
    }
    if (markFound || markRegion) {
        ScopedWindowDC windowDC(window);
        if (markRegion)
            DrawFrame(windowDC, left, top, right, bottom, g_regionFramePen);
        if (found && markFound) {
            const SIZE size = GetBitmapSize(templ);
            DrawFrame(windowDC, point.x - size.cx / 2, point.y - size.cy / 2, point.x + size.cx / 2,
                      point.y + size.cy / 2, g_matchFramePen);
        }
    }
    return found;
}

} // namespace

bool FindBitmapInBitmap(HBITMAP picture, HBITMAP templ, POINT& point) { return SearchBitmap(picture, templ, point, 0); }

bool FindBitmap(HBITMAP picture, HBITMAP templ, POINT& point) { return FindBitmapInBitmap(picture, templ, point); }

bool FindBitmapInBitmapFuzzy(HBITMAP picture, HBITMAP templ, POINT& point, int percentage)
{
    return SearchBitmap(picture, templ, point, percentage);
}

bool FindBitmapInWindow(HWND window, HBITMAP templ, POINT& point, int left, int top, int right, int bottom,
                        bool markFound, bool markRegion)
{
    return SearchWindow(window, templ, point, left, top, right, bottom, markFound, markRegion, 0);
}

bool FindBitmapInWindowFuzzy(HWND window, HBITMAP templ, POINT& point, int left, int top, int right, int bottom,
                             bool markFound, bool markRegion, int percentage)
{
    return SearchWindow(window, templ, point, left, top, right, bottom, markFound, markRegion, percentage);
}

bool FindResBitmapInWindow(HWND window, WORD number, POINT& point, int left, int top, int right, int bottom,
                           bool markFound, bool markRegion)
{
    CBitmap templ(LoadResBitmap(number));
    return FindBitmapInWindow(window, templ, point, left, top, right, bottom, markFound, markRegion);
}

bool FindResBitmapInWindowFuzzy(HWND window, WORD number, POINT& point, int left, int top, int right, int bottom,
                                bool markFound, bool markRegion, int percentage)
{
    CBitmap templ(LoadResBitmap(number));
    return FindBitmapInWindowFuzzy(window, templ, point, left, top, right, bottom, markFound, markRegion, percentage);
}

bool FindResBitmapInBitmap(HBITMAP picture, WORD number, POINT& point)
{
    CBitmap templ(LoadResBitmap(number));
    return FindBitmap(picture, templ, point);
}

bool FindColorPixel(HBITMAP picture, COLORREF color, POINT& point, int x0, int y0, int x1, int y1, int mode, int side,
                    bool inclusive)
{
    CxImage image;
    image.CreateFromHBITMAP(picture);
    PixelPoint found{point.x, point.y};
    const bool result = FindColorPixel(image, color, found, x0, y0, x1, y1, mode, side, inclusive);
    point = POINT{found.x, found.y};
    return result;
}

int CountColorPixels(HBITMAP picture, COLORREF color, int tolerance)
{
    CxImage image;
    image.CreateFromHBITMAP(picture);
    return CountColorPixels(image, color, tolerance);
}

int CountColorPixelsInWindow(HWND window, COLORREF color, int left, int top, int right, int bottom, int tolerance)
{
    HBITMAP capture = nullptr;
    CaptureRegion(window, left, top, right, bottom, capture, false);
    CBitmap ownedCapture(capture);
    return CountColorPixels(capture, color, tolerance);
}

bool BinarizeBitmap(HBITMAP picture, COLORREF foreground, COLORREF background, HBITMAP& result, int tolerance)
{
    CxImage image;
    image.CreateFromHBITMAP(picture);
    const bool any = BinarizeBitmap(image, foreground, background, tolerance);
    if (result == picture && picture)
        DeleteObject(picture);
    result = image.MakeBitmap();
    return any;
}

bool BitmapPixelCrc(HBITMAP picture, uint32_t& hash)
{
    CxImage image;
    image.CreateFromHBITMAP(picture);
    return BitmapPixelCrc(image, hash);
}

bool DiffBitmaps(HBITMAP a, HBITMAP b, HBITMAP& result, int threshold, int dx, int dy)
{
    CxImage imageA;
    CxImage imageB;
    imageA.CreateFromHBITMAP(a);
    imageB.CreateFromHBITMAP(b);
    DiffBitmaps(imageA, imageB, threshold, dx, dy);
    result = imageA.MakeBitmap();
    return true;
}

bool DiffWithResBitmap(WORD number, HBITMAP b, HBITMAP& result, int threshold, int dx, int dy)
{
    CBitmap a(LoadResBitmap(number));
    return DiffBitmaps(a, b, result, threshold, dx, dy);
}

#include "toolkit/Capture_win.h"

#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "toolkit/Geometry_win.h"
#include "toolkit/ImageBuffer.h"

HBITMAP g_screenSnapshot = nullptr;
HPEN g_regionFramePen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
HPEN g_matchFramePen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));

namespace {

// Copies only the part of the rectangle that lies on the virtual screen (every monitor) and leaves
// the rest black: the screen's context under X copies nothing at all when asked for pixels beyond
// the screen, so a window partly off the screen would read as all black.
bool CopyFromScreen(HDC target, HDC screen, int left, int top, int width, int height)
{
    const RECT wanted{left, top, left + width, top + height};
    const RECT shown = VirtualScreenRect();
    RECT part{};
    const bool onScreen = IntersectRect(&part, &wanted, &shown) != 0;
    if (onScreen && EqualRect(&part, &wanted))
        return BitBlt(target, 0, 0, width, height, screen, left, top, SRCCOPY) != 0;
    if (!PatBlt(target, 0, 0, width, height, BLACKNESS))
        return false;
    return !onScreen || BitBlt(target, part.left - left, part.top - top, part.right - part.left, part.bottom - part.top,
                               screen, part.left, part.top, SRCCOPY);
}

} // namespace

bool CaptureWindowRect(HWND window, int left, int top, int right, int bottom, HBITMAP& bitmap, bool frame)
{
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    ScopedWindowDC windowDC(window);
    ScopedMemoryDC memory(windowDC);
    bitmap = CreateCompatibleBitmap(windowDC, width, height);
    bool copied;
    {
        ScopedSelect select(memory, bitmap);
        copied = bitmap &&
                 (window == GetDesktopWindow() ? CopyFromScreen(memory, windowDC, left, top, width, height)
                                               : BitBlt(memory, 0, 0, width, height, windowDC, left, top, SRCCOPY));
    }
    if (frame)
        DrawFrame(windowDC, left, top, right, bottom, g_regionFramePen);
    return copied;
}

void CaptureRegion(HWND window, int left, int top, int right, int bottom, HBITMAP& bitmap, bool frame)
{
    if (window == GetDesktopWindow())
        CaptureWindowRect(window, left, top, right, bottom, bitmap, frame);
    else
        CropBitmap(g_screenSnapshot, left, top, right, bottom, bitmap);
}

void RefreshScreenSnapshot(HWND window, HBITMAP& snapshot)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    if (snapshot)
        DeleteObject(snapshot);
    snapshot = nullptr;
    CaptureRegion(GetDesktopWindow(), rect.left, rect.top, rect.right, rect.bottom, snapshot, false);
}

bool CropBitmap(HBITMAP source, int left, int top, int right, int bottom, HBITMAP& bitmap)
{
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    BITMAP description{};
    const bool hasSource = source && GetObjectA(source, sizeof description, &description);

    ScopedWindowDC screen(nullptr);
    ScopedMemoryDC sourceDC(screen);
    ScopedSelect selectSource(sourceDC, hasSource ? source : nullptr);
    ScopedMemoryDC cropDC(static_cast<HDC>(sourceDC));
    // Without a source the first context holds a 1-bit bitmap: take the screen's format instead.
    HBITMAP crop =
        CreateCompatibleBitmap(hasSource ? static_cast<HDC>(sourceDC) : static_cast<HDC>(screen), width, height);
    {
        ScopedSelect selectCrop(cropDC, crop);
        const bool inside =
            hasSource && left >= 0 && top >= 0 && right < description.bmWidth && bottom < description.bmHeight;
        if (!inside)
            PatBlt(cropDC, 0, 0, width, height, BLACKNESS);
        if (hasSource)
            BitBlt(cropDC, 0, 0, width, height, sourceDC, left, top, SRCCOPY);
    }
    bitmap = crop;
    return true;
}

bool CopyDCRect(HDC dc, const RECT& rect, HBITMAP& bitmap)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    ScopedMemoryDC memory(dc);
    bitmap = CreateCompatibleBitmap(dc, width, height);
    ScopedSelect select(memory, bitmap);
    return bitmap && BitBlt(memory, 0, 0, width, height, dc, rect.left, rect.top, SRCCOPY);
}

HBITMAP LoadResBitmap(WORD number) { return LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(number)); }

HBITMAP LoadResBitmapRegion(int x0, int y0, int x1, int y1, WORD number)
{
    CBitmap resource(LoadResBitmap(number));
    if (!resource.GetSafeHandle())
        return nullptr;
    const int width = x1 - x0 + 1;
    const int height = y1 - y0 + 1;
    ScopedWindowDC screen(nullptr);
    ScopedMemoryDC resourceDC(screen);
    ScopedSelect selectResource(resourceDC, resource.GetSafeHandle());
    ScopedMemoryDC regionDC(static_cast<HDC>(resourceDC));
    CBitmap region(CreateCompatibleBitmap(resourceDC, width, height));
    ScopedSelect selectRegion(regionDC, region.GetSafeHandle());
    BitBlt(regionDC, 0, 0, width, height, resourceDC, x0, y0, SRCCOPY);
    HBITMAP result = nullptr;
    CopyDCRect(regionDC, RECT{0, 0, width, height}, result);
    return result;
}

SIZE GetBitmapSize(HBITMAP bitmap)
{
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    return SIZE{description.bmWidth, description.bmHeight};
}

void DrawFrame(HDC dc, int left, int top, int right, int bottom, HPEN pen)
{
    const POINT corners[5] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    ScopedSelect select(dc, pen);
    Polyline(dc, corners, 5);
}

void DrawFrameOnBitmap(HBITMAP bitmap, int left, int top, int right, int bottom)
{
    ScopedMemoryDC memory(nullptr);
    ScopedSelect select(memory, bitmap);
    DrawFrame(memory, left, top, right, bottom, g_regionFramePen);
}

bool SaveBitmapAsBmp(HBITMAP bitmap, const char* path)
{
    CxImage image;
    return image.CreateFromHBITMAP(bitmap) && image.Save(path, CXIMAGE_FORMAT_BMP);
}

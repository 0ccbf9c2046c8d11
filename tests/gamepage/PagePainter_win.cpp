#include "tests/gamepage/PagePainter_win.h"

#include <string>

#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "tests/gamepage/CanvasBitmapInfo_win.h"

namespace
{

const char* const BarAddress = "yarvix.test/games/brelloc";

// Fills the bitmap's pixels in the canvas layout (24-bit, top-down, padded rows).
bool ReadBitmapPixels(HBITMAP bitmap, PagePixels& pixels)
{
    BITMAP info;
    if (GetObjectA(bitmap, sizeof(info), &info) != sizeof(info) || !pixels.Allocate(info.bmWidth, info.bmHeight))
        return false;
    BITMAPINFO header = CanvasBitmapInfo(info.bmWidth, info.bmHeight);
    ScopedWindowDC screen(nullptr);
    int rows = GetDIBits(screen, bitmap, 0, info.bmHeight, pixels.bytes.data(), &header, DIB_RGB_COLORS);
    if (rows != info.bmHeight) {
        pixels.Allocate(0, 0);
        return false;
    }
    return true;
}

} // namespace

const PagePixels* PagePainter::Picture(int id)
{
    auto found = m_pictures.find(id);
    if (found == m_pictures.end()) {
        PagePixels pixels;
        CBitmap bitmap(static_cast<HBITMAP>(
            LoadImageA(m_instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        if (bitmap.GetSafeHandle())
            ReadBitmapPixels(bitmap, pixels);
        found = m_pictures.emplace(id, std::move(pixels)).first;
    }
    return found->second.width > 0 ? &found->second : nullptr;
}

void PagePainter::Paint(HDC dc, int width, int height, const std::vector<PageItem>& items)
{
    if (!m_canvas.Allocate(width, height))
        return;
    PaintPageItems(items, *this, m_canvas);
    BITMAPINFO header = CanvasBitmapInfo(width, height);
    SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, m_canvas.bytes.data(), &header, DIB_RGB_COLORS);
}

void PagePainter::PaintBar(HDC dc, int width, int height)
{
    RECT all{0, 0, width, height};
    CGdiObject bar(CreateSolidBrush(RGB(222, 225, 230)));
    FillRect(dc, &all, static_cast<HBRUSH>(bar.GetSafeHandle()));
    RECT address{90, 7, width > 200 ? width - 60 : 150, height - 7};
    CGdiObject field(CreateSolidBrush(RGB(255, 255, 255)));
    FillRect(dc, &address, static_cast<HBRUSH>(field.GetSafeHandle()));
    RECT arrows{12, 7, 80, height - 7};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(90, 90, 90));
    DrawTextA(dc, "<  >  C", -1, &arrows, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SetTextColor(dc, RGB(30, 30, 30));
    address.left += 10;
    DrawTextA(dc, BarAddress, -1, &address, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

#include "toolkit/ImageBuffer.h"

#include <windows.h>

#include <cstring>

#include "framework/GdiScope_win.h"

bool CxImage::CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette)
{
    if (!Destroy() || !bitmap)
        return false;
    BITMAP description;
    if (!GetObjectA(bitmap, sizeof description, &description) || description.bmHeight <= 0)
        return false;
    // GetDIBits writes every row; an image of the same size (the snapshot picture on each capture)
    // keeps its block.
    if (!CreateForOverwrite(static_cast<uint32_t>(description.bmWidth), static_cast<uint32_t>(description.bmHeight),
                            description.bmBitsPixel, CXIMAGE_FORMAT_UNKNOWN))
        return false;

    ScopedWindowDC screen(nullptr);
    if (!screen) {
        ClearPixels(0);
        return false;
    }
    HPALETTE previousPalette = nullptr;
    if (palette) {
        previousPalette = SelectPalette(screen, palette, FALSE);
        RealizePalette(screen);
    }
    const int rows =
        GetDIBits(screen, bitmap, 0, GetHeight(), GetBits(), reinterpret_cast<BITMAPINFO*>(m_dib), DIB_RGB_COLORS);
    if (previousPalette)
        SelectPalette(screen, previousPalette, FALSE);
    // Rows that GetDIBits did not write hold no stale bytes of an earlier picture or of the heap.
    ClearPixels(rows > 0 ? static_cast<uint32_t>(rows) : 0);
    ClearRowPadding();
    if (!rows) {
        SetLastError("GetDIBits failed");
        return false;
    }
    return true;
}

HBITMAP CxImage::MakeBitmap(HDC dc) const
{
    if (!m_dib)
        return nullptr;
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(m_dib);
    if (dc)
        return CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, GetBits(), info, DIB_RGB_COLORS);
    ScopedMemoryDC memory(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section && bits)
        std::memcpy(bits, GetBits(), m_head.biSizeImage);
    return section;
}

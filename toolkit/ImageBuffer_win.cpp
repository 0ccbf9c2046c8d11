#include "toolkit/ImageBuffer.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/GdiScope_win.h"

namespace {

// Under Wine a 32-bit device bitmap converts to or from 24-bit rows at a few tens of nanoseconds a
// pixel, while its own 32-bit rows come at copy speed: pictures of a 32-bit bitmap or display go
// through 32-bit rows narrowed or widened here. The rows are kept between calls.
std::vector<uint8_t>& WideRows(size_t bytes)
{
    static std::vector<uint8_t> rows;
    rows.resize(bytes);
    return rows;
}

BITMAPINFO WideFormat(int width, int height)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = height; // bottom row first, as the picture stores them
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    return format;
}

} // namespace

bool CxImage::CreateFromHBITMAP(HBITMAP bitmap, HPALETTE palette)
{
    if (m_info.pGhost)
        return false;
    BITMAP description;
    if (!bitmap || !GetObjectA(bitmap, sizeof description, &description) || description.bmHeight <= 0) {
        Destroy();
        return false;
    }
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
    int rows = 0;
    if (description.bmBitsPixel == 32 && !palette) {
        std::vector<uint8_t>& wide = WideRows(static_cast<size_t>(GetWidth()) * GetHeight() * 4);
        BITMAPINFO format = WideFormat(description.bmWidth, description.bmHeight);
        rows = GetDIBits(screen, bitmap, 0, GetHeight(), wide.data(), &format, DIB_RGB_COLORS);
        for (uint32_t y = 0; y < static_cast<uint32_t>(std::max(rows, 0)); ++y) {
            const uint8_t* from = wide.data() + static_cast<size_t>(y) * GetWidth() * 4;
            uint8_t* to = GetBits(y);
            for (uint32_t x = 0; x < GetWidth(); ++x, from += 4, to += 3)
                std::memcpy(to, from, 3);
        }
    } else {
        HPALETTE previousPalette = nullptr;
        if (palette) {
            previousPalette = SelectPalette(screen, palette, FALSE);
            RealizePalette(screen);
        }
        rows =
            GetDIBits(screen, bitmap, 0, GetHeight(), GetBits(), reinterpret_cast<BITMAPINFO*>(m_dib), DIB_RGB_COLORS);
        if (previousPalette)
            SelectPalette(screen, previousPalette, FALSE);
    }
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
    if (dc) {
        if (GetBpp() == 24 && GetDeviceCaps(dc, BITSPIXEL) == 32) {
            std::vector<uint8_t>& wide = WideRows(static_cast<size_t>(GetWidth()) * GetHeight() * 4);
            for (uint32_t y = 0; y < GetHeight(); ++y) {
                const uint8_t* from = GetBits(y);
                uint8_t* to = wide.data() + static_cast<size_t>(y) * GetWidth() * 4;
                for (uint32_t x = 0; x < GetWidth(); ++x, from += 3, to += 4) {
                    std::memcpy(to, from, 3);
                    to[3] = 0;
                }
            }
            const BITMAPINFO format = WideFormat(m_head.biWidth, m_head.biHeight);
            return CreateDIBitmap(dc, &format.bmiHeader, CBM_INIT, wide.data(), &format, DIB_RGB_COLORS);
        }
        return CreateDIBitmap(dc, &info->bmiHeader, CBM_INIT, GetBits(), info, DIB_RGB_COLORS);
    }
    ScopedMemoryDC memory(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section && bits)
        std::memcpy(bits, GetBits(), m_head.biSizeImage);
    return section;
}

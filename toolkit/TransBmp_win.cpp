#include "toolkit/TransBmp_win.h"

#include "framework/GdiScope_win.h"

SIZE CTransBmp::GetSize() const
{
    BITMAP description{};
    if (!GetBitmap(&description))
        return SIZE{0, 0};
    return SIZE{description.bmWidth, description.bmHeight};
}

HBITMAP CTransBmp::CreateMask(HDC dc) const
{
    const SIZE size = GetSize();
    if (!m_hObject || !size.cx || !size.cy)
        return nullptr;
    ScopedMemoryDC maskDC(dc);
    ScopedMemoryDC imageDC(dc);
    HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    {
        ScopedSelect selectMask(maskDC, mask);
        ScopedSelect selectImage(imageDC, m_hObject);
        // Colour to monochrome: pixels of the background colour become 1, all others 0.
        SetBkColor(imageDC, RGB(255, 255, 255));
        BitBlt(maskDC, 0, 0, size.cx, size.cy, imageDC, 0, 0, SRCCOPY);
    }
    return mask;
}

// Clears the opaque pixels of the destination through the mask and XORs the bitmap in, twice
// around the mask so that white areas come back unchanged; done off-screen to avoid flicker.
void CTransBmp::Compose(HDC dc, int x, int y, int width, int height) const
{
    const SIZE size = GetSize();
    if (!dc || !size.cx || !size.cy || width <= 0 || height <= 0)
        return;
    CBitmap mask(CreateMask(dc));
    ScopedMemoryDC offscreenDC(dc);
    ScopedMemoryDC imageDC(dc);
    ScopedMemoryDC maskDC(dc);
    CBitmap offscreen(CreateCompatibleBitmap(dc, width, height));
    ScopedSelect selectOffscreen(offscreenDC, offscreen.GetSafeHandle());
    ScopedSelect selectImage(imageDC, m_hObject);
    ScopedSelect selectMask(maskDC, mask.GetSafeHandle());

    BitBlt(offscreenDC, 0, 0, width, height, dc, x, y, SRCCOPY);
    SetBkColor(offscreenDC, RGB(255, 255, 255));
    SetTextColor(offscreenDC, RGB(0, 0, 0));
    if (width == size.cx && height == size.cy) {
        BitBlt(offscreenDC, 0, 0, width, height, imageDC, 0, 0, SRCINVERT);
        BitBlt(offscreenDC, 0, 0, width, height, maskDC, 0, 0, SRCAND);
        BitBlt(offscreenDC, 0, 0, width, height, imageDC, 0, 0, SRCINVERT);
    } else {
        SetStretchBltMode(offscreenDC, HALFTONE);
        StretchBlt(offscreenDC, 0, 0, width, height, imageDC, 0, 0, size.cx, size.cy, SRCINVERT);
        StretchBlt(offscreenDC, 0, 0, width, height, maskDC, 0, 0, size.cx, size.cy, SRCAND);
        StretchBlt(offscreenDC, 0, 0, width, height, imageDC, 0, 0, size.cx, size.cy, SRCINVERT);
    }
    BitBlt(dc, x, y, width, height, offscreenDC, 0, 0, SRCCOPY);
}

void CTransBmp::DrawTransparent(HDC dc, int x, int y) const
{
    const SIZE size = GetSize();
    Compose(dc, x, y, size.cx, size.cy);
}

void CTransBmp::Draw(CDC* dc, int x, int y) const { DrawTransparent(dc ? dc->GetSafeHdc() : nullptr, x, y); }

void CTransBmp::StretchTransparent(HDC dc, int x, int y, int width, int height) const
{
    Compose(dc, x, y, width, height);
}

void CTransBmp::StretchDraw(CDC* dc, int x, int y, int width, int height) const
{
    StretchTransparent(dc ? dc->GetSafeHdc() : nullptr, x, y, width, height);
}

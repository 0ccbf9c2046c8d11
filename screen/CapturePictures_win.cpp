#include "screen/CapturePictures_win.h"

#include <cstring>

CTransBmp g_regionSnapshots[RegionCount];
CTransBmp g_captureBitmap;

namespace {

// Copies the picture's pixels into `bitmap` when it is a device-independent section of the same
// size and 24-bit rows (the board's bitmap on every pass of a board selection): no bitmap, block
// or device context is made for it. False, with nothing changed, for any other bitmap.
bool CopyIntoSection(const CxImage& picture, HBITMAP bitmap)
{
    DIBSECTION section{};
    if (!bitmap || !picture.IsValid() || picture.GetBpp() != 24 ||
        GetObjectA(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits)
        return false;
    const BITMAPINFOHEADER& header = section.dsBmih;
    if (header.biWidth != static_cast<LONG>(picture.GetWidth()) ||
        header.biHeight != static_cast<LONG>(picture.GetHeight()) || header.biBitCount != 24 ||
        header.biCompression != BI_RGB || section.dsBm.bmWidthBytes != static_cast<LONG>(picture.GetEffWidth()))
        return false;
    // Drawing from the section that may still be queued finishes before its pixels change.
    GdiFlush();
    std::memcpy(section.dsBm.bmBits, picture.GetBits(), picture.GetHeader().biSizeImage);
    return true;
}

} // namespace

bool HasRegionSnapshot(int region)
{
    BITMAP description;
    return region >= 0 && region < RegionCount && g_regionSnapshots[region].GetSafeHandle() &&
           GetObjectA(g_regionSnapshots[region].GetSafeHandle(), sizeof description, &description) != 0;
}

void KeepRegionSnapshot(int region, const CxImage& picture)
{
    if (region < 0 || region >= RegionCount)
        return;
    if (HBITMAP bitmap = picture.MakeBitmap())
        g_regionSnapshots[region].Attach(bitmap);
}

void KeepCapturePicture(const CxImage& picture)
{
    if (CopyIntoSection(picture, static_cast<HBITMAP>(g_captureBitmap.GetSafeHandle())))
        return;
    g_captureBitmap.DeleteObject();
    if (HBITMAP bitmap = picture.MakeBitmap())
        g_captureBitmap.Attach(bitmap);
}

#include "screen/CapturePictures_win.h"

#include "framework/GdiScope_win.h"

CTransBmp g_regionSnapshots[RegionCount];
CTransBmp g_captureBitmap;

namespace {

// A device bitmap of the screen's format holding the picture; null for an empty picture.
HBITMAP MakeDeviceBitmap(const CxImage& picture)
{
    ScopedWindowDC screen(nullptr);
    return picture.MakeBitmap(screen);
}

} // namespace

bool HasRegionSnapshot(int region)
{
    BITMAP description;
    return region >= 0 && region < RegionCount && g_regionSnapshots[region].GetSafeHandle() &&
           GetObjectA(g_regionSnapshots[region].GetSafeHandle(), sizeof description, &description) != 0;
}

void KeepRegionSnapshot(int region, CxImage& picture)
{
    if (region < 0 || region >= RegionCount)
        return;
    if (HBITMAP bitmap = MakeDeviceBitmap(picture))
        g_regionSnapshots[region].Attach(bitmap);
}

void KeepCapturePicture(CxImage& picture)
{
    g_captureBitmap.DeleteObject();
    if (HBITMAP bitmap = MakeDeviceBitmap(picture))
        g_captureBitmap.Attach(bitmap);
}

#include "screen/CapturePictures_win.h"

CTransBmp g_regionSnapshots[RegionCount];
CTransBmp g_captureBitmap;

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
    if (HBITMAP bitmap = picture.MakeBitmap())
        g_regionSnapshots[region].Attach(bitmap);
}

void KeepCapturePicture(CxImage& picture)
{
    g_captureBitmap.DeleteObject();
    if (HBITMAP bitmap = picture.MakeBitmap())
        g_captureBitmap.Attach(bitmap);
}

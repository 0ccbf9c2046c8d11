#include "screen/CapturePictures.h"

#include "screen/GameScreen.h"
#include "screen/SnapshotCut.h"
#include "toolkit/SnapshotPicture.h"

PixelRect g_captureRect;

void GameScreen::CaptureRegionSnapshots(CString state)
{
    for (int region = 0; region < RegionCount; ++region) {
        if (state.GetAt(region) != 'X' || HasRegionSnapshot(region))
            continue;
        CxImage picture;
        if (CutPictureRect(SnapshotPicture(), m_regions[region], picture))
            KeepRegionSnapshot(region, picture);
    }
}

void GameScreen::UpdateCaptureBitmap(const PixelRect& rect)
{
    g_captureRect = rect;
    // Cut into the same block while the rectangle keeps its size (user-interface thread only).
    static CxImage picture;
    CutPictureRect(SnapshotPicture(), rect, picture);
    KeepCapturePicture(picture);
}

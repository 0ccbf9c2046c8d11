#include "toolkit/SnapshotPicture_win.h"

#include "toolkit/SnapshotPicture.h"

bool RefreshSnapshotPicture(HBITMAP snapshot)
{
    CxImage& picture = SnapshotPicture();
    if (!snapshot) {
        picture.Destroy();
        return false;
    }
    return picture.CreateFromHBITMAP(snapshot);
}

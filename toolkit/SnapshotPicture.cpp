#include "toolkit/SnapshotPicture.h"

CxImage& SnapshotPicture()
{
    static CxImage picture;
    return picture;
}

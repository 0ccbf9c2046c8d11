#include "toolkit/DiffPicture.h"

bool DiffBitmaps(CxImage& a, const CxImage& b, int threshold, int dx, int dy)
{
    a.Mix(b, CxImageMixXor, dx, dy, false, threshold);
    return true;
}

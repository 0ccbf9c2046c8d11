#include "screen/SnapshotCut.h"

#include <cstring>

#include "toolkit/PictureRegions.h"
#include "toolkit/TrueColorView.h"

bool CutPictureRect(const CxImage& picture, const PixelRect& rect, CxImage& cut)
{
    if (rect.right < rect.left || rect.bottom < rect.top) {
        cut.Destroy();
        return false;
    }
    const long long width = static_cast<long long>(rect.right) - rect.left + 1;
    const long long height = static_cast<long long>(rect.bottom) - rect.top + 1;
    if (!cut.CreateForOverwrite(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24,
                                CXIMAGE_FORMAT_UNKNOWN))
        return false;

    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(picture, converted);
    PixelRect inside;
    const bool any = view.IsValid() && ClipToPicture(rect, view.width, view.height, inside);
    // What lies outside the picture is black; a cut wholly inside is all overwritten below.
    if (!any || !(inside == rect))
        std::memset(cut.GetBits(), 0, cut.GetHeader().biSizeImage);
    if (!any)
        return true;
    const size_t bytes = static_cast<size_t>(inside.right - inside.left + 1) * 3;
    for (int y = inside.top; y <= inside.bottom; ++y) {
        uint8_t* to = cut.GetBits(static_cast<uint32_t>(rect.bottom - y)) + 3 * (inside.left - rect.left);
        std::memcpy(to, view.Row(y) + 3 * inside.left, bytes);
    }
    return true;
}

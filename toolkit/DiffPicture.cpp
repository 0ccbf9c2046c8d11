#include "toolkit/DiffPicture.h"

#include <algorithm>
#include <cstring>

#include "toolkit/DifferenceBytes.h"
#include "toolkit/PixelRoute.h"
#include "toolkit/TrueColorView.h"

bool DiffBitmaps(CxImage& a, const CxImage& b, int threshold, int dx, int dy)
{
    a.Mix(b, CxImageMixXor, dx, dy, false, threshold);
    return true;
}

bool DiffBitmapsInto(const CxImage& a, const CxImage& b, CxImage& out, int threshold, int dx, int dy)
{
    const bool trueColor = a.IsValid() && b.IsValid() && !a.IsIndexed() && !b.IsIndexed();
    if (CurrentPixelRoute() == PixelRoute::Plain || !trueColor) {
        if (CopyAsTrueColor(a, out))
            DiffBitmaps(out, b, threshold, dx, dy);
        else
            out.Destroy();
        return true;
    }
    if (!out.CreateForOverwrite(a.GetWidth(), a.GetHeight(), 24, CXIMAGE_FORMAT_UNKNOWN))
        return true;
    // The overlap, as Mix takes it: pixels of `a` whose partner lies inside `b`.
    const long width = static_cast<long>(a.GetWidth());
    const long firstX = std::max(0L, static_cast<long>(-dx));
    const long firstY = std::max(0L, static_cast<long>(-dy));
    const long endX = std::min(width, static_cast<long>(b.GetWidth()) - dx);
    const long endY = std::min(static_cast<long>(a.GetHeight()), static_cast<long>(b.GetHeight()) - dy);
    const bool overlap = firstX < endX && firstY < endY;
    for (long y = 0; y < static_cast<long>(a.GetHeight()); ++y) {
        const uint8_t* from = a.GetBits(static_cast<uint32_t>(y));
        uint8_t* to = out.GetBits(static_cast<uint32_t>(y));
        if (!overlap || y < firstY || y >= endY) {
            std::memcpy(to, from, static_cast<size_t>(3 * width));
            continue;
        }
        std::memcpy(to, from, static_cast<size_t>(3 * firstX));
        XorDifferenceBytes(to + 3 * firstX, from + 3 * firstX,
                           b.GetBits(static_cast<uint32_t>(y + dy)) + 3 * (firstX + dx),
                           static_cast<size_t>(3 * (endX - firstX)), threshold);
        std::memcpy(to + 3 * endX, from + 3 * endX, static_cast<size_t>(3 * (width - endX)));
    }
    return true;
}

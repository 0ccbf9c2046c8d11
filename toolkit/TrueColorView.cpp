#include "toolkit/TrueColorView.h"

#include <cstring>

bool CopyAsTrueColor(const CxImage& from, CxImage& to)
{
    if (!from.IsValid() || !to.CreateForOverwrite(from.GetWidth(), from.GetHeight(), 24, 0))
        return false;
    const uint32_t rowBytes = 3 * from.GetWidth();
    for (uint32_t y = 0; y < from.GetHeight(); ++y) {
        if (!from.IsIndexed()) {
            std::memcpy(to.GetBits(y), from.GetBits(y), rowBytes);
            continue;
        }
        for (uint32_t x = 0; x < from.GetWidth(); ++x)
            to.SetPixelColor(static_cast<long>(x), static_cast<long>(y),
                             from.GetPixelColor(static_cast<long>(x), static_cast<long>(y), false));
    }
    return true;
}

TrueColorView ViewAsTrueColor(const CxImage& image, CxImage& converted)
{
    const CxImage* source = &image;
    if (image.IsIndexed()) {
        if (!CopyAsTrueColor(image, converted))
            return TrueColorView();
        source = &converted;
    }
    TrueColorView view;
    if (!source->IsValid())
        return view;
    view.width = static_cast<int>(source->GetWidth());
    view.height = static_cast<int>(source->GetHeight());
    view.top = source->GetBits(source->GetHeight() - 1);
    view.step = -static_cast<ptrdiff_t>(source->GetEffWidth());
    view.rowBytesReadable = 3 * view.width;
    return view;
}

TrueColorView SubView(const TrueColorView& view, const PixelRect& rect)
{
    TrueColorView sub;
    sub.top = view.Row(rect.top) + 3 * rect.left;
    sub.step = view.step;
    sub.width = rect.right - rect.left + 1;
    sub.height = rect.bottom - rect.top + 1;
    sub.rowBytesReadable = view.rowBytesReadable - 3 * rect.left;
    return sub;
}

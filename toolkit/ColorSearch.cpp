#include "toolkit/ColorSearch.h"

#include <algorithm>

#include "toolkit/PixelRangeSse2.h"
#include "toolkit/PixelRoute.h"
#include "toolkit/TemplateSearch.h"
#include "toolkit/TrueColorView.h"

namespace {

// The accepted channel ranges around a colour, in the picture's byte order blue, green, red.
// Bounds beyond 0 or 255 simply never limit.
struct ColorRange {
    int low[3];
    int high[3];

    ColorRange(ColorRef color, int tolerance)
    {
        const int channels[3] = {BlueOf(color), GreenOf(color), RedOf(color)};
        for (int i = 0; i < 3; ++i) {
            low[i] = channels[i] - tolerance;
            high[i] = channels[i] + tolerance;
        }
    }
    bool Holds(const uint8_t* pixel) const
    {
        return pixel[0] >= low[0] && pixel[0] <= high[0] && pixel[1] >= low[1] && pixel[1] <= high[1] &&
               pixel[2] >= low[2] && pixel[2] <= high[2];
    }
    bool Holds(RgbQuad color) const
    {
        const uint8_t pixel[3] = {color.blue, color.green, color.red};
        return Holds(pixel);
    }
};

} // namespace

bool FindColorPixel(const CxImage& picture, ColorRef color, PixelPoint& point, int x0, int y0, int x1, int y1, int mode,
                    int side, bool inclusive)
{
    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(picture, converted);
    if (!view.IsValid())
        return false;
    if (inclusive) {
        x1 = x1 < view.width ? x1 + 1 : view.width;
        y1 = y1 < view.height ? y1 + 1 : view.height;
    }
    // Negative corners are clipped too, so that no row before the picture is read.
    const int left = std::clamp(x0, 0, view.width);
    const int top = std::clamp(y0, 0, view.height);
    const int right = std::min(x1, view.width);
    const int bottom = std::min(y1, view.height);
    if (left == view.width || top == view.height)
        return false;

    point = PixelPoint{-1, -1};
    const ColorRange range(color, g_colorTolerance);
    if (mode == ColorSearchWholeRect && (side == ColorSearchLeftOrTop || side == ColorSearchRightOrBottom)) {
        const bool leftmost = side == ColorSearchLeftOrTop;
        for (int y = top; y < bottom; ++y) {
            const uint8_t* row = view.Row(y);
            for (int x = left; x < right; ++x) {
                if (!range.Holds(row + 3 * x))
                    continue;
                if (point.x == -1 || (leftmost ? x < point.x : x > point.x))
                    point = PixelPoint{x, y};
                if (leftmost)
                    break; // the rest of this row lies further right
            }
        }
    } else if (mode == ColorSearchFirstRow && (side == ColorSearchLeftOrTop || side == ColorSearchRightOrBottom)) {
        const bool downward = side == ColorSearchLeftOrTop;
        for (int i = 0; i < bottom - top && point.x == -1; ++i) {
            const int y = downward ? top + i : bottom - 1 - i;
            const uint8_t* row = view.Row(y);
            for (int x = left; x < right; ++x) {
                if (range.Holds(row + 3 * x)) {
                    point = PixelPoint{x, y};
                    break;
                }
            }
        }
    }
    return point.x != -1;
}

int CountColorPixels(const CxImage& picture, ColorRef color, int tolerance)
{
    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(picture, converted);
    if (CurrentPixelRoute() == PixelRoute::Plain)
        return CountColorPixelsInViewPlain(view, color, tolerance);
    return CountColorPixelsInView(view, color, tolerance);
}

int CountColorPixelsInViewPlain(const TrueColorView& view, ColorRef color, int tolerance)
{
    const ColorRange range(color, tolerance);
    int count = 0;
    for (int y = 0; y < view.height; ++y) {
        const uint8_t* row = view.Row(y);
        for (int x = 0; x < view.width; ++x)
            count += range.Holds(row + 3 * x);
    }
    return count;
}

int CountColorPixelsInView(const TrueColorView& view, ColorRef color, int tolerance)
{
#ifdef VANTREL_HAVE_SSE2
    const ColorRange range(color, tolerance);
    uint8_t low[3];
    uint8_t high[3];
    for (int i = 0; i < 3; ++i) {
        low[i] = static_cast<uint8_t>(std::clamp(range.low[i], 0, 255));
        high[i] = static_cast<uint8_t>(std::clamp(range.high[i], 0, 255));
    }
    const PixelRangeSse2 wide(low, high);
    int count = 0;
    for (int y = 0; y < view.height; ++y) {
        const uint8_t* row = view.Row(y);
        int x = 0;
        // 16 pixels at a time while the 48 bytes lie inside the row; the last block masks the
        // pixels beyond the view's width.
        for (; x < view.width && 3 * x + 48 <= view.rowBytesReadable; x += 16) {
            const int lanes = std::min(16, view.width - x);
            const uint64_t inside = PixelsInRangeSse2(row + 3 * x, wide) & ((uint64_t{1} << (3 * lanes)) - 1);
            count += __builtin_popcountll(inside);
        }
        for (; x < view.width; ++x)
            count += range.Holds(row + 3 * x);
    }
    return count;
#else
    return CountColorPixelsInViewPlain(view, color, tolerance);
#endif
}

bool BinarizeBitmap(CxImage& picture, ColorRef foreground, ColorRef background, int tolerance)
{
    const ColorRange range(foreground, tolerance);
    const RgbQuad fore = RgbQuadOf(foreground);
    const RgbQuad back = RgbQuadOf(background);
    int count = 0;
    for (uint32_t y = 0; y < picture.GetHeight(); ++y) {
        if (picture.IsIndexed()) {
            for (long x = 0; x < static_cast<long>(picture.GetWidth()); ++x) {
                const bool isForeground = range.Holds(picture.GetPixelColor(x, static_cast<long>(y), false));
                count += isForeground;
                picture.SetPixelColor(x, static_cast<long>(y), isForeground ? fore : back, false);
            }
            continue;
        }
        uint8_t* pixel = picture.GetBits(y);
        for (uint32_t x = 0; x < picture.GetWidth(); ++x, pixel += 3) {
            const bool isForeground = range.Holds(pixel);
            count += isForeground;
            const RgbQuad& to = isForeground ? fore : back;
            pixel[0] = to.blue;
            pixel[1] = to.green;
            pixel[2] = to.red;
        }
    }
    return count > 0;
}

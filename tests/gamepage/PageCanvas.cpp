#include "tests/gamepage/PageCanvas.h"

#include <algorithm>
#include <limits>

namespace
{

// A rectangle (right and bottom excluded) cut to the canvas.
PixelRect Clip(const PixelRect& r, const PagePixels& canvas)
{
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, canvas.width),
            std::min(r.bottom, canvas.height)};
}

void FillRect(PagePixels& canvas, const PixelRect& rect, unsigned colour)
{
    PixelRect r = Clip(rect, canvas);
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x)
            canvas.SetColour(x, y, colour);
    }
}

bool InAny(const std::vector<PixelRect>& rects, int x, int y)
{
    for (const PixelRect& r : rects) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    }
    return false;
}

// Copies the picture with its top-left corner at (left, top); with dim, every channel is halved
// outside the bright rectangles (given in canvas coordinates).
void DrawPicture(PagePixels& canvas, const PagePixels& picture, int left, int top, bool dim,
                 const std::vector<PixelRect>& bright)
{
    PixelRect r = Clip({left, top, left + picture.width, top + picture.height}, canvas);
    for (int y = r.top; y < r.bottom; ++y) {
        const uint8_t* from = picture.bytes.data() + static_cast<size_t>(y - top) * picture.stride;
        uint8_t* to = canvas.bytes.data() + static_cast<size_t>(y) * canvas.stride;
        for (int x = r.left; x < r.right; ++x) {
            const uint8_t* source = from + 3 * (x - left);
            uint8_t* target = to + 3 * x;
            bool halve = dim && !InAny(bright, x, y);
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = halve ? static_cast<uint8_t>(source[channel] / 2) : source[channel];
        }
    }
}

} // namespace

bool PagePixels::Allocate(int newWidth, int newHeight)
{
    width = height = stride = 0;
    bytes.clear();
    if (newWidth <= 0 || newHeight <= 0 || newWidth > (std::numeric_limits<int>::max() - 3) / 3)
        return false;
    int newStride = (newWidth * 3 + 3) & ~3;
    if (static_cast<size_t>(newHeight) > std::numeric_limits<size_t>::max() / static_cast<size_t>(newStride))
        return false;
    bytes.assign(static_cast<size_t>(newStride) * static_cast<size_t>(newHeight), 0);
    width = newWidth;
    height = newHeight;
    stride = newStride;
    return true;
}

unsigned PagePixels::ColourAt(int x, int y) const
{
    const uint8_t* p = bytes.data() + static_cast<size_t>(y) * stride + 3 * x;
    return static_cast<unsigned>(p[2]) | static_cast<unsigned>(p[1]) << 8 | static_cast<unsigned>(p[0]) << 16;
}

void PagePixels::SetColour(int x, int y, unsigned colour)
{
    uint8_t* p = bytes.data() + static_cast<size_t>(y) * stride + 3 * x;
    p[0] = static_cast<uint8_t>(colour >> 16);
    p[1] = static_cast<uint8_t>(colour >> 8);
    p[2] = static_cast<uint8_t>(colour);
}

void PaintPageItems(const std::vector<PageItem>& items, PictureSource& pictures, PagePixels& canvas)
{
    for (const PageItem& item : items) {
        if (item.kind == PageItemKind::Fill) {
            FillRect(canvas, item.rect, item.colour);
            continue;
        }
        const PagePixels* picture = pictures.Picture(item.resourceId);
        if (picture)
            DrawPicture(canvas, *picture, item.rect.left, item.rect.top, item.dimmed, item.bright);
    }
}

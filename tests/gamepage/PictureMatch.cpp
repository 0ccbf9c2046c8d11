#include "tests/gamepage/PictureMatch.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool AgreesAt(const PagePixels& picture, const PagePixels& templ, int left, int top, int tolerance)
{
    for (int y = 0; y < templ.height; ++y) {
        for (int x = 0; x < templ.width; ++x) {
            if (!ColoursAgree(picture.ColourAt(left + x, top + y), templ.ColourAt(x, y), tolerance))
                return false;
        }
    }
    return true;
}

} // namespace

bool ColoursAgree(unsigned a, unsigned b, int tolerance)
{
    for (int shift : {0, 8, 16}) {
        int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > tolerance)
            return false;
    }
    return true;
}

PixelPoint FindPicture(const PagePixels& picture, const PagePixels& templ, PixelRect within, int tolerance)
{
    if (templ.width <= 0 || templ.height <= 0)
        return {-1, -1};
    // The last corners at which the template still fits both the rectangle and the picture.
    const int lastLeft = std::min(within.right, picture.width - 1) - templ.width + 1;
    const int lastTop = std::min(within.bottom, picture.height - 1) - templ.height + 1;
    for (int top = std::max(within.top, 0); top <= lastTop; ++top) {
        for (int left = std::max(within.left, 0); left <= lastLeft; ++left) {
            if (AgreesAt(picture, templ, left, top, tolerance))
                return {left, top};
        }
    }
    return {-1, -1};
}

PixelPoint FindPicture(const PagePixels& picture, const PagePixels& templ, int tolerance)
{
    return FindPicture(picture, templ, PixelRect{0, 0, picture.width - 1, picture.height - 1}, tolerance);
}

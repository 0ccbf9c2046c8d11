#include "toolkit/TemplateSearch.h"

#include <algorithm>
#include <vector>

#include "toolkit/TrueColorView.h"

int g_colorTolerance = DefaultColorTolerance;

namespace {

// Finds `templ` with at most `allowance` wrong pixels. A pixel is wrong at its first channel
// outside the template's bounds; a position is dropped once the count passes the allowance.
bool SearchTemplate(const TrueColorView& picture, const TrueColorView& templ, int allowance, PixelPoint& point)
{
    const int tw = templ.width;
    const int th = templ.height;
    if (tw > picture.width || th > picture.height)
        return false;

    // Each template byte's accepted range, computed once for the whole search.
    const int rowBytes = 3 * tw;
    std::vector<uint8_t> low(static_cast<size_t>(rowBytes) * th);
    std::vector<uint8_t> high(low.size());
    for (int y = 0; y < th; ++y) {
        const uint8_t* row = templ.Row(y);
        for (int i = 0; i < rowBytes; ++i) {
            low[y * rowBytes + i] = static_cast<uint8_t>(std::clamp(row[i] - g_colorTolerance, 0, 255));
            high[y * rowBytes + i] = static_cast<uint8_t>(std::clamp(row[i] + g_colorTolerance, 0, 255));
        }
    }

    for (int y = 0; y <= picture.height - th; ++y) {
        for (int x = 0; x <= picture.width - tw; ++x) {
            int wrong = 0;
            bool fits = true;
            for (int ty = 0; ty < th && fits; ++ty) {
                const uint8_t* pixel = picture.Row(y + ty) + 3 * x;
                const uint8_t* lo = low.data() + ty * rowBytes;
                const uint8_t* hi = high.data() + ty * rowBytes;
                for (int i = 0; i < rowBytes; i += 3) {
                    if (pixel[i] < lo[i] || pixel[i] > hi[i] || pixel[i + 1] < lo[i + 1] || pixel[i + 1] > hi[i + 1] ||
                        pixel[i + 2] < lo[i + 2] || pixel[i + 2] > hi[i + 2]) {
                        if (++wrong > allowance) {
                            fits = false;
                            break;
                        }
                    }
                }
            }
            if (fits) {
                point.x = x + tw / 2;
                point.y = y + th / 2;
                return true;
            }
        }
    }
    return false;
}

bool Search(const CxImage& picture, const CxImage& templ, int percentage, PixelPoint& point)
{
    CxImage convertedPicture;
    CxImage convertedTemplate;
    const TrueColorView pictureView = ViewAsTrueColor(picture, convertedPicture);
    const TrueColorView templateView = ViewAsTrueColor(templ, convertedTemplate);
    if (!pictureView.IsValid() || !templateView.IsValid())
        return false;
    const int allowance = percentage ? FuzzyAllowance(percentage, templateView.width, templateView.height) : 0;
    return SearchTemplate(pictureView, templateView, allowance, point);
}

} // namespace

int FuzzyAllowance(int percentage, int templWidth, int templHeight)
{
    const float allowance = static_cast<float>(percentage / 100.0 * (templHeight * templWidth));
    return static_cast<int>(allowance);
}

bool FindBitmapInBitmap(const CxImage& picture, const CxImage& templ, PixelPoint& point)
{
    return Search(picture, templ, 0, point);
}

bool FindBitmap(const CxImage& picture, const CxImage& templ, PixelPoint& point)
{
    return FindBitmapInBitmap(picture, templ, point);
}

bool FindBitmapInBitmapFuzzy(const CxImage& picture, const CxImage& templ, PixelPoint& point, int percentage)
{
    // No count of wrong pixels lies within a negative share.
    if (percentage < 0)
        return false;
    return Search(picture, templ, percentage, point);
}

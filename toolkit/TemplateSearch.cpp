#include "toolkit/TemplateSearch.h"

#include "toolkit/PixelRoute.h"
#include "toolkit/TemplateBounds.h"

int g_colorTolerance = DefaultColorTolerance;

namespace {

bool Search(const CxImage& picture, const CxImage& templ, int percentage, PixelPoint& point)
{
    CxImage convertedPicture;
    CxImage convertedTemplate;
    const TrueColorView pictureView = ViewAsTrueColor(picture, convertedPicture);
    const TrueColorView templateView = ViewAsTrueColor(templ, convertedTemplate);
    if (!pictureView.IsValid() || !templateView.IsValid())
        return false;
    const int allowance = percentage ? FuzzyAllowance(percentage, templateView.width, templateView.height) : 0;
    if (CurrentPixelRoute() == PixelRoute::Plain)
        return FindTemplateInViewPlain(pictureView, templateView, allowance, point);
    return FindTemplateInView(pictureView, templateView, allowance, point);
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

bool FindTemplateInViewPlain(const TrueColorView& picture, const TrueColorView& templ, int allowance, PixelPoint& point)
{
    const int tw = templ.width;
    const int th = templ.height;
    if (tw > picture.width || th > picture.height)
        return false;
    const TemplateBounds bounds(templ, g_colorTolerance);
    const int rowBytes = 3 * tw;
    for (int y = 0; y <= picture.height - th; ++y) {
        for (int x = 0; x <= picture.width - tw; ++x) {
            int wrong = 0;
            bool fits = true;
            for (int ty = 0; ty < th && fits; ++ty) {
                const uint8_t* pixel = picture.Row(y + ty) + 3 * x;
                const uint8_t* lo = bounds.low.data() + ty * rowBytes;
                const uint8_t* hi = bounds.high.data() + ty * rowBytes;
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

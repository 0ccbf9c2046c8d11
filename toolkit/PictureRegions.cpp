#include "toolkit/PictureRegions.h"

#include <algorithm>
#include <cstring>

#include "toolkit/ColorSearch.h"
#include "toolkit/PixelRoute.h"
#include "toolkit/TemplatePictures.h"
#include "toolkit/TemplateSearch.h"
#include "toolkit/TrueColorView.h"

bool ClipToPicture(const PixelRect& rect, int width, int height, PixelRect& clipped)
{
    clipped.left = std::max(rect.left, 0);
    clipped.top = std::max(rect.top, 0);
    clipped.right = std::min(rect.right, width - 1);
    clipped.bottom = std::min(rect.bottom, height - 1);
    return clipped.left <= clipped.right && clipped.top <= clipped.bottom;
}

bool CropPictureRect(const CxImage& picture, const PixelRect& rect, CxImage& crop, PixelPoint& origin)
{
    crop.Destroy();
    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(picture, converted);
    PixelRect clipped;
    if (!view.IsValid() || !ClipToPicture(rect, view.width, view.height, clipped))
        return false;
    const int width = clipped.right - clipped.left + 1;
    const int height = clipped.bottom - clipped.top + 1;
    if (!crop.CreateForOverwrite(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24,
                                 CXIMAGE_FORMAT_UNKNOWN))
        return false;
    for (int y = 0; y < height; ++y) {
        uint8_t* to = crop.GetBits(static_cast<uint32_t>(height - 1 - y));
        std::memcpy(to, view.Row(clipped.top + y) + 3 * clipped.left, static_cast<size_t>(width) * 3);
    }
    origin = PixelPoint{clipped.left, clipped.top};
    return true;
}

bool FindTemplateInPicture(const CxImage& picture, const CxImage& templ, PixelPoint& point, const PixelRect& rect,
                           int percentage)
{
    // No count of wrong pixels lies within a negative share; its allowance would round to 0 or
    // less and accept exact matches.
    if (percentage < 0)
        return false;
    if (CurrentPixelRoute() == PixelRoute::Plain) {
        // As each call did on its own: the rectangle cut into a picture of its own, then searched.
        CxImage crop;
        PixelPoint origin;
        PixelPoint found = point;
        if (!CropPictureRect(picture, rect, crop, origin) || !FindBitmapInBitmapFuzzy(crop, templ, found, percentage))
            return false;
        point = PixelPoint{found.x + origin.x, found.y + origin.y};
        return true;
    }
    CxImage convertedPicture;
    CxImage convertedTemplate;
    const TrueColorView view = ViewAsTrueColor(picture, convertedPicture);
    const TrueColorView templateView = ViewAsTrueColor(templ, convertedTemplate);
    PixelRect clipped;
    if (!view.IsValid() || !templateView.IsValid() || !ClipToPicture(rect, view.width, view.height, clipped))
        return false;
    // Searched in place: the clipped rectangle of the picture is a view of its own bytes.
    const int allowance = percentage ? FuzzyAllowance(percentage, templateView.width, templateView.height) : 0;
    PixelPoint found;
    if (!FindTemplateInView(SubView(view, clipped), templateView, allowance, found))
        return false;
    point = PixelPoint{found.x + clipped.left, found.y + clipped.top};
    return true;
}

bool FindResTemplateInPicture(const CxImage& picture, int number, PixelPoint& point, const PixelRect& rect,
                              int percentage)
{
    const CxImage* templ = TemplatePicture(number);
    return templ && FindTemplateInPicture(picture, *templ, point, rect, percentage);
}

int CountColorPixelsInPicture(const CxImage& picture, ColorRef color, const PixelRect& rect, int tolerance)
{
    if (CurrentPixelRoute() == PixelRoute::Plain) {
        CxImage crop;
        PixelPoint origin;
        return CropPictureRect(picture, rect, crop, origin) ? CountColorPixels(crop, color, tolerance) : 0;
    }
    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(picture, converted);
    PixelRect clipped;
    if (!view.IsValid() || !ClipToPicture(rect, view.width, view.height, clipped))
        return 0;
    return CountColorPixelsInView(SubView(view, clipped), color, tolerance);
}

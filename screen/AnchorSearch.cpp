#include "screen/AnchorSearch.h"

#include "screen/LocationFacts.h"
#include "screen/LocationState.h"
#include "toolkit/Geometry.h"
#include "toolkit/PictureRegions.h"
#include "toolkit/TemplateSearch.h"

namespace {

constexpr int LocatedSector = 7;

bool CountReaches(const CxImage& picture, unsigned colour, const PixelRect& rect, int tolerance, int minimum)
{
    return CountColorPixelsInPicture(picture, colour, rect, tolerance) >= minimum;
}

} // namespace

int NextAnchorSector(int sector, bool located)
{
    int next = sector + 1;
    if (next > RotatingSectorCount)
        next = 1;
    return located ? LocatedSector : next;
}

PixelRect AnchorSectorRect(int sector, int width, int height, PixelPoint hit)
{
    const int w2 = width / 2;
    const int h2 = height / 2;
    switch (sector) {
    case 1:
        return {0, 0, w2, h2};
    case 2:
        return {w2, 0, width, h2};
    case 3:
        return {0, h2, w2, height};
    case 4:
        return {w2, h2, width, height};
    case 5:
        return {w2 - SectorStripHalfWidth, 0, w2 + SectorStripHalfWidth, height};
    case 6:
        return {0, h2 - SectorStripHalfWidth, width, h2 + SectorStripHalfWidth};
    default:
        return {hit.x - LocatedSquareHalfSize, hit.y - LocatedSquareHalfSize, hit.x + LocatedSquareHalfSize,
                hit.y + LocatedSquareHalfSize};
    }
}

bool FindAnchorMark(const CxImage& picture, const PixelRect& rect, PixelPoint& hit)
{
    for (int mark : AnchorMarks) {
        if (FindResTemplateInPicture(picture, mark, hit, rect))
            return true;
    }
    return false;
}

bool ConfirmAnchorMark(const CxImage& picture, PixelPoint hit)
{
    const PixelRect bar = OffsetRectBy(AnchorDarkBarRect, hit);
    const bool darkBar =
        CountReaches(picture, AnchorDarkBarColour, bar, AnchorDarkBarTolerance, AnchorDarkBarMinCount) ||
        CountReaches(picture, AnchorDarkBarBlack, bar, AnchorDarkBarTolerance, AnchorDarkBarMinCount);
    if (!darkBar)
        return false;
    return CountReaches(picture, AnchorOrangeColour, OffsetRectBy(AnchorOrangeBelowRect, hit), g_colorTolerance,
                        AnchorOrangeMinCount) ||
           CountReaches(picture, AnchorOrangeColour, OffsetRectBy(AnchorOrangeAboveRect, hit), g_colorTolerance,
                        AnchorOrangeMinCount);
}

bool FindFallbackAnchor(const CxImage& picture, const PixelRect& rect, PixelPoint& hit, PixelPoint& anchor)
{
    for (const FallbackMarks& row : FallbackMarkTable) {
        g_colorTolerance = row.tolerance;
        for (int i = 0; i < row.count; ++i) {
            if (FindResTemplateInPicture(picture, row.templates[i], hit, rect)) {
                anchor = {hit.x + row.anchorFromHit.x, hit.y + row.anchorFromHit.y};
                g_colorTolerance = DefaultColorTolerance;
                return true;
            }
        }
    }
    g_colorTolerance = DefaultColorTolerance;
    return false;
}

bool SearchAnchor(const CxImage& picture, int windowWidth, const PixelRect& sector, PixelPoint& anchor)
{
    g_colorTolerance = PageIconTolerance;
    const PixelRect strip{windowWidth - PageIconStripWidth, PageIconStripTop, windowWidth, PageIconStripBottom};
    g_pageIconSeen = FindResTemplateInPicture(picture, PageIcon, g_pageIconPoint, strip, PageIconWrongPercent);

    g_colorTolerance = AnchorMarkTolerance;
    g_anchorInLeftThird = false;
    if (FindAnchorMark(picture, sector, g_anchorHit) && ConfirmAnchorMark(picture, g_anchorHit)) {
        g_anchorInLeftThird = g_anchorHit.x < windowWidth / 3;
        anchor = g_anchorHit;
        g_colorTolerance = DefaultColorTolerance;
        return true;
    }
    return FindFallbackAnchor(picture, sector, g_anchorHit, anchor);
}

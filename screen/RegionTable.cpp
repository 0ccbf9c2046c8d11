#include "screen/RegionTable.h"

int RegionTemplateCount(int region)
{
    if (region < 0 || region >= RegionCount)
        return 0;
    int count = 0;
    while (count < MaxRegionTemplates && RegionLayouts[region].templates[count] != 0)
        ++count;
    return count;
}

PixelRect RegionRectAt(int region, int anchorX, int anchorY)
{
    if (region < 0 || region >= RegionCount || !RegionLayouts[region].laidOut)
        return RegionResetRect;
    const PixelRect& offsets = RegionLayouts[region].offsets;
    return {anchorX + offsets.left, anchorY + offsets.top, anchorX + offsets.right, anchorY + offsets.bottom};
}

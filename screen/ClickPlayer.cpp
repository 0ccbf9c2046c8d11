#include "screen/ClickPlayer.h"

bool ClickRectOfCode(int code, const PixelRect (&regions)[RegionCount], PixelPoint enginePoint, PixelRect& rect)
{
    if (code < 0 || code >= RegionCount)
        return false;
    if (code == RegionEnginePoint)
        rect = {enginePoint.x - EnginePointHalfSize, enginePoint.y - EnginePointHalfSize,
                enginePoint.x + EnginePointHalfSize, enginePoint.y + EnginePointHalfSize};
    else
        rect = regions[code];
    return rect.right > rect.left && rect.bottom > rect.top;
}

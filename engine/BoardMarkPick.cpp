#include <cstddef>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "screen/RegionIndex.h"

PixelPoint Engine::PickRandomBoardMark()
{
    const PixelPoint none{-1, -1};
    if (g_engineState[RegionSelectDone] != 'X' && g_engineState[RegionBoardSelect] != 'X')
        return none;
    if (g_engineBoardMarks.empty())
        return none;
    const std::size_t i = static_cast<unsigned>(SeedAndDraw()) % g_engineBoardMarks.size();
    const propHi& mark = g_engineBoardMarks[i];
    return PixelPoint{mark.x, mark.y};
}

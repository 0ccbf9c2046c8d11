#include <cstddef>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "game/EnginePoint.h"
#include "game/RegionIndex.h"

PixelPoint Engine::PickRandomBoardMark()
{
    if (g_engineState[RegionSelectDone] != 'X' && g_engineState[RegionBoardSelect] != 'X')
        return NoEnginePoint;
    if (g_engineBoardMarks.empty())
        return NoEnginePoint;
    const std::size_t i = static_cast<unsigned>(SeedAndDraw()) % g_engineBoardMarks.size();
    const propHi& mark = g_engineBoardMarks[i];
    return PixelPoint{mark.x, mark.y};
}

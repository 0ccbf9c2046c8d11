#include <cstdlib>
#include <ctime>

#include "engine/Engine.h"
#include "screen/RegionIndex.h"

PixelPoint Engine::PickRandomBoardMark()
{
    const PixelPoint none{-1, -1};
    if (g_engineState[RegionSelectDone] != 'X' && g_engineState[RegionBoardSelect] != 'X')
        return none;
    if (g_engineBoardMarks.empty())
        return none;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const propHi& mark = g_engineBoardMarks[static_cast<size_t>(std::rand()) % g_engineBoardMarks.size()];
    return PixelPoint{mark.x, mark.y};
}

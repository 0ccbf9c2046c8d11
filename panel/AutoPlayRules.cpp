#include "panel/AutoPlayRules.h"

#include <atomic>

#include "game/EnginePoint.h"
#include "game/RegionIndex.h"
#include "panel/PlayTimers.h"
#include "settings/OptionSet.h"
#include "toolkit/PlayFlags.h"

bool StopsAtGameOver(const CString& state)
{
    if (state.GetLength() <= RegionPlayAgain || state[RegionPlayAgain] != 'X')
        return false;
    return !g_alwaysPlayAgain || g_playTimeExpired;
}

bool SingleMoveEnds(bool listEmpty, std::uint32_t now, std::uint32_t playHintTick)
{
    return !listEmpty || now - playHintTick >= SingleMoveRetryMs;
}

void HoldPlayAgainForPlayTime()
{
    if (g_playTime < PlayTimeUnlimited && !g_alwaysPlayAgain)
        g_alwaysPlayAgain = true;
}

bool ShowsBoardSelection(const CString& state)
{
    if (state.GetLength() < RegionCount)
        return false;
    return state[RegionSelectDone] == 'X' || state[RegionBoardSelect] == 'X';
}

std::optional<ClickList> DecideUnlessWorkerRuns(const std::function<ClickList()>& decide)
{
    if (g_workerBusy.load(std::memory_order_acquire))
        return std::nullopt;
    ClickList clicks = decide();
    if (g_workerBusy.load(std::memory_order_acquire))
        return std::nullopt;
    return clicks;
}

// The click player: the engine's click list as synthetic clicks in the game window, while
// auto-play is on and the game window is in front.
#include <cstdlib>

#include "game/EnginePoint.h"
#include "game/ReaderSignals.h"
#include "screen/ClickPlayer.h"
#include "screen/GameScreen.h"
#include "settings/OptionSet.h"
#include "toolkit/Geometry_win.h"
#include "toolkit/InputMath.h"
#include "toolkit/Input_win.h"
#include "toolkit/PlayFlags.h"
#include "toolkit/Waits_win.h"

namespace {

int DrawRandom() { return std::rand(); }

// The clicks are desktop-wide input: the point must show the game window itself, not a window
// over it (our own topmost panel or one of our dialogs). A point on no monitor cannot be reached:
// the pointer would stop at a monitor's edge and click there instead.
bool GameWindowShowsPoint(HWND gameWindow, const PixelPoint& point)
{
    const POINT screen = WindowPointToScreenPos(gameWindow, point.x, point.y);
    if (!MonitorFromPoint(screen, MONITOR_DEFAULTTONULL))
        return false;
    const HWND under = WindowFromPoint(screen);
    return under && GetAncestor(under, GA_ROOT) == gameWindow;
}

} // namespace

void GameScreen::PlayClick(int code)
{
    if (code == RegionEnginePoint)
        g_markClickFlag = EngineClickMarkFlag;
    PixelRect rect;
    if (!ClickRectOfCode(code, m_regions, g_enginePoint.load(std::memory_order_acquire), rect))
        return;
    if (!IsPointInWindow(m_gameWindow, rect.left, rect.top) || !IsPointInWindow(m_gameWindow, rect.right, rect.bottom))
        return;
    PixelPoint point;
    if (!PickClickPoint(rect.left, rect.top, rect.right, rect.bottom, DrawRandom, point) ||
        !GameWindowShowsPoint(m_gameWindow, point))
        return;
    const bool restore = code != RegionAutoPlayOnly;
    ClickWindowArea(m_gameWindow, point.x, point.y, point.x + 1, point.y + 1, LeftClickButton, restore,
                    restore ? ClickRestoreDelayMs : 0, 0);
}

bool GameScreen::PlayClicks(const std::vector<int>& clicks)
{
    if (!IsLocated() || IsMouseButtonDown(0))
        return true;
    for (size_t k = 0; k < clicks.size(); ++k) {
        const int code = clicks[k];
        if (!g_autoPlay)
            return true;
        if (code == RegionPlayAgain && !g_alwaysPlayAgain && !g_singleMove)
            return true;
        if (!IsForeground())
            return true;
        PlayClick(code);
        if (k + 1 < clicks.size())
            WaitPumping(static_cast<DWORD>(g_playSpeed) * PlaySpeedStepMs);
    }
    return true;
}

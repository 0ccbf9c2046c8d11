// The control panel beside the test game page: the statistics of a game-over screen and the
// hint display's picture of it, and Show Hint waiting for the engine's worker, from the real
// reading pass.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "framework/GdiScope_win.h"
#include "game/EnginePoint.h"
#include "game/RegionIndex.h"
#include "panel/GameStatistics.h"
#include "panel/HintPoints.h"
#include "resources/resource.h"
#include "screen/CapturePictures_win.h"
#include "screen/LocationState.h"
#include "settings/OptionSet.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/gamepage/CanvasBitmapInfo_win.h"
#include "tests/panel/PanelHarness_win.h"

namespace {

bool LocateWithin(GameScreen& screen, DWORD limitMs)
{
    for (DWORD waited = 0; waited < limitMs; waited += 100) {
        if (screen.Locate())
            return true;
        PumpFor(100);
    }
    return false;
}

// Puts the window in front until the screen reader sees the game in front, or not, as asked.
bool GameInFrontWithin(const GameScreen& screen, HWND front, bool gameInFront, DWORD limitMs)
{
    for (DWORD waited = 0; waited < limitMs; waited += 100) {
        SetForegroundWindow(front);
        PumpFor(100);
        if (screen.IsForeground() == gameInFront)
            return true;
    }
    return false;
}

PagePixels BitmapPixels(HBITMAP bitmap)
{
    PagePixels pixels;
    BITMAP description = {};
    if (!GetObjectA(bitmap, sizeof(description), &description) ||
        !pixels.Allocate(description.bmWidth, description.bmHeight))
        return pixels;
    ScopedMemoryDC memory(nullptr);
    BITMAPINFO info = CanvasBitmapInfo(pixels.width, pixels.height);
    GetDIBits(memory, bitmap, 0, pixels.height, pixels.bytes.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

TEST(ControlPanelWithThePage, AGameOverScreenAddsItsNumbersOnceAndShowsItsPicture)
{
    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", GAMEPAGE_SCENARIO, "--scene", "game-over", "--pos", "300,20"}))
        << page.Error();
    ScriptedPanel panel([&](ScriptedPanel& p) {
        SetForegroundWindow(page.Frame());
        ASSERT_TRUE(LocateWithin(p.m_gameScreen, 10000));
        const CString state = p.m_gameScreen.ReadScreen();
        ASSERT_EQ(state[RegionPlayAgain], 'X') << state.c_str();
        for (int read = 0; read < 3; ++read)
            p.UpdateStatistics(state);
        // The page's anchor lies in the left third of its window: its game overs add their
        // numbers but are not counted as games.
        EXPECT_TRUE(g_anchorInLeftThird);
        EXPECT_STREQ(p.m_text[2], "Games: 0");
        EXPECT_STREQ(p.m_text[3], "HiScore: 2450");
        EXPECT_STREQ(p.m_text[4], "Tokens: 36");

        // The display shows the play-again snapshot at its table point, white left transparent.
        p.m_display.SetState(state);
        RepaintNow(p.m_display.m_hWnd);
        const PagePixels shown = ClientPixels(p.m_display.m_hWnd);
        const PagePixels snapshot = BitmapPixels(g_regionSnapshots[RegionPlayAgain]);
        ASSERT_GT(snapshot.width, 0);
        int compared = 0;
        int differing = 0;
        for (int y = 0; y < snapshot.height && 60 + y < shown.height; ++y) {
            for (int x = 0; x < snapshot.width && 60 + x < shown.width; ++x) {
                if (snapshot.ColourAt(x, y) == 0xFFFFFF)
                    continue;
                ++compared;
                differing += shown.ColourAt(60 + x, 60 + y) != snapshot.ColourAt(x, y);
            }
        }
        EXPECT_GT(compared, 0);
        EXPECT_EQ(differing, 0);

        // Leaving the screen while another window is in front leaves the count spent: the
        // game-over screen that follows adds nothing.
        const CString away('.', 60);
        ASSERT_TRUE(GameInFrontWithin(p.m_gameScreen, p.m_hWnd, false, 10000));
        p.UpdateStatistics(away);
        p.UpdateStatistics(state);
        EXPECT_STREQ(p.m_text[4], "Tokens: 36");
        // Leaving it with the game in front arms the count again: the next one adds its tokens.
        ASSERT_TRUE(GameInFrontWithin(p.m_gameScreen, page.Frame(), true, 10000));
        p.UpdateStatistics(away);
        p.UpdateStatistics(state);
        EXPECT_STREQ(p.m_text[3], "HiScore: 2450");
        EXPECT_STREQ(p.m_text[4], "Tokens: 72");
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

// Show Hint on a board selection starts the engine's worker; the worker here is held by the test,
// which moves its point and flag as the worker thread does.
TEST(ControlPanelWithThePage, ShowHintShowsNothingUntilTheWorkerIsDoneThenItsPoint)
{
    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", GAMEPAGE_SCENARIO, "--scene", "select", "--pos", "300,20"})) << page.Error();
    const bool alwaysHint = g_alwaysHint;
    g_engineSeams.startWorker = [](Engine&) { return true; };
    ScriptedPanel panel([&](ScriptedPanel& p) {
        // The hint stays set for a few paints, so that the test sees it.
        g_alwaysHint = true;
        SetForegroundWindow(page.Frame());
        ASSERT_TRUE(LocateWithin(p.m_gameScreen, 10000));
        ASSERT_TRUE(GameInFrontWithin(p.m_gameScreen, page.Frame(), true, 10000));
        p.OnShowHint();
        ASSERT_TRUE(g_workerBusy.load());

        // The worker has stored its point but not yet cleared its flag.
        const PixelPoint point = Engine::PickRandomBoardMark();
        ASSERT_TRUE(IsValidEnginePoint(point));
        g_enginePoint.store(point, std::memory_order_release);
        PumpFor(500);
        EXPECT_EQ(p.m_display.m_hint.x, NoHintPoint.x);
        EXPECT_EQ(p.m_display.m_hint.y, NoHintPoint.y);

        g_workerBusy.store(false, std::memory_order_release);
        for (DWORD waited = 0; waited < 5000 && p.m_display.m_hint.x < 0; waited += 20)
            PumpFor(20);
        const PixelPoint expected =
            HintPointOf({RegionEnginePoint}, InitPositionTable(), g_captureRect, g_enginePoint.load());
        ASSERT_TRUE(IsValidEnginePoint(expected));
        EXPECT_EQ(p.m_display.m_hint.x, expected.x);
        EXPECT_EQ(p.m_display.m_hint.y, expected.y);
        p.EndDialog(IDOK);
    });
    panel.DoModal();
    g_engineSeams.startWorker = StartWorkerThread;
    g_alwaysHint = alwaysHint;
}

} // namespace

// The control panel beside the test game page: the statistics of a game-over screen and the
// hint display's picture of it, from the real reading pass.
#include <gtest/gtest.h>

#include <windows.h>

#include "framework/GdiScope_win.h"
#include "panel/GameStatistics.h"
#include "resources/resource.h"
#include "screen/CapturePictures_win.h"
#include "screen/LocationState.h"
#include "game/RegionIndex.h"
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

        // Leaving the screen with the game in front arms the count again.
        SetForegroundWindow(page.Frame());
        CString away('.', 60);
        p.UpdateStatistics(away);
        EXPECT_EQ(g_gameOverArmed, p.m_gameScreen.IsForeground());
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

} // namespace

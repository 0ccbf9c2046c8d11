// The soak of the monitor cycle: the control panel's timer work (location, the reading pass, the
// statistics, the hint display with a hint decided every round, the status text) run round after
// round inside the panel against the running test game page while its scenes change on their
// own. The cycle is called directly, not at its timer's period, and the panel paints what it was
// given before the next round. After the warm-up the free GDI handles must stay exactly where they
// were and the private memory within its noise.
//
// VANTREL_SOAK_ROUNDS sets the rounds after the warm-up (scripts/soak runs 100,000); the tests
// run a short form.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/EnginePoint.h"
#include "settings/OptionSet.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/e2e/SoakMeter_win.h"
#include "tests/panel/PanelHarness_win.h"

namespace {

constexpr int PanelGap = 20;

// Handles what the round left for the panel (the repaints of the texts and the display) and
// returns as soon as nothing is waiting.
void HandleWaitingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The worker may still be picking a point when the panel ends; the engine it reads ends with it.
void WaitForWorker()
{
    for (int waited = 0; g_workerBusy.load(std::memory_order_acquire) && waited < 5000; waited += 5)
        Sleep(5);
}

bool Located(const CString& status)
{
    return std::strcmp(status, "Monitoring game...") == 0 || std::strcmp(status, "Thinking...") == 0;
}

TEST(MonitorCycleSoak, FreeGdiHandlesAndPrivateMemoryStayFlat)
{
    const std::string scenarioPath = WriteCyclingScenario("monitor-cycle-soak");
    ASSERT_FALSE(scenarioPath.empty());

    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", scenarioPath, "--pos", "30,30"})) << page.Error();

    SoakMeter meter("monitor cycle soak", ChosenSoakLength());
    int locatedRounds = 0;
    int hintRounds = 0;
    ScriptedPanel panel([&](ScriptedPanel& p) {
        // Beside the page, so that the page is read whole, and the page in front.
        const RECT frame = page.FrameRect();
        p.SetWindowPos(nullptr, frame.right + PanelGap, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetForegroundWindow(page.Frame());
        // Every round decides a hint too, and the display blinks it.
        g_alwaysHint = true;
        while (meter.NextRound()) {
            p.MonitorCycle();
            HandleWaitingMessages();
            locatedRounds += Located(p.m_text[0]);
            hintRounds += p.m_display.m_hint.x >= 0;
        }
        WaitForWorker();
        p.EndDialog(IDOK);
    });
    panel.DoModal();
    DeleteFileA(scenarioPath.c_str());
    meter.PrintFigures();
    std::printf("monitor cycle soak: the game located in %d of %d rounds, a hint shown after %d\n", locatedRounds,
                meter.Rounds(), hintRounds);

    ExpectNothingLeakedAndNothingClicked(meter, page);
    // The cycle did its whole work, not just survived: the game found and read, hints shown. Only
    // a look during a repaint of the page may miss it.
    EXPECT_GT(locatedRounds, meter.Rounds() * 9 / 10);
    EXPECT_GT(hintRounds, 0);
}

} // namespace

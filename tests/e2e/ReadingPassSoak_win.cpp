// The soak of the reading pass: GameScreen::ReadScreen (location, capture and reading) run round
// after round against the running test game page while its scenes change on their own. After the
// warm-up rounds, in which every scene has been read and every kept picture made, the free GDI
// handles must stay exactly where they were and the process's private memory within its noise.
//
// VANTREL_SOAK_ROUNDS sets the rounds after the warm-up (scripts/soak runs 100,000); the tests
// run a short form.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "screen/GameScreen.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/e2e/SoakMeter_win.h"
#include "tests/screen/SceneSnapshots.h"

namespace {

TEST(ReadingPassSoak, FreeGdiHandlesAndPrivateMemoryStayFlat)
{
    g_emptyState = CString('.', RegionCount);
    std::set<std::string> sceneStates;
    for (const Scene& scene : ShippedScenario().scenes)
        sceneStates.insert(ExpectedSceneState(scene).str());

    const std::string scenarioPath = WriteCyclingScenario("reading-pass-soak");
    ASSERT_FALSE(scenarioPath.empty());

    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", scenarioPath, "--pos", "30,30"})) << page.Error();
    SetForegroundWindow(page.Frame());

    GameScreen screen;
    SoakMeter meter("reading pass soak", ChosenSoakLength());
    int reads = 0;
    int sceneReads = 0;
    while (meter.NextRound()) {
        const CString state = screen.ReadScreen();
        ASSERT_EQ(state.GetLength(), RegionCount) << "read " << reads;
        ++reads;
        sceneReads += sceneStates.count(state.str()) != 0;
    }
    meter.PrintFigures();
    std::printf("reading pass soak: %d of %d reads gave a scene's state string\n", sceneReads, meter.Rounds());
    DeleteFileA(scenarioPath.c_str());

    ExpectNothingLeakedAndNothingClicked(meter, page);
    // The page's scenes are read, not just survived: only a read during a repaint may miss.
    EXPECT_GT(sceneReads, meter.Rounds() * 9 / 10);
}

} // namespace

// The reading pass as the program runs it, against the running test game page under Wine: one
// GameScreen::ReadScreen, which finds the game window, captures it (the snapshot and its
// picture), locates the anchor and reads the screen, on a few scenes of the shipped scenario.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <string>

#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "screen/GameScreen.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/SceneSnapshots.h"

namespace {

void BM_PageCaptureAndPass(benchmark::State& state, const char* sceneName)
{
    const Scene* scene = ShippedScenario().Find(sceneName);
    GamePageProcess page;
    if (!scene || !page.Start({"--scenario", WindowsPath(GAMEPAGE_SCENARIO), "--scene", sceneName, "--pos", "30,30"})) {
        state.SkipWithError("the page did not start");
        return;
    }
    SetForegroundWindow(page.Frame());
    InstallArtTemplates();
    g_emptyState = CString('.', RegionCount);
    GameScreen screen;
    // The page may still be painting: read until it shows the scene.
    const CString expected = ExpectedSceneState(*scene);
    CString read;
    for (int tries = 0; tries < 40 && read != expected; ++tries) {
        read = screen.ReadScreen();
        if (read != expected)
            Sleep(100);
    }
    if (read != expected) {
        state.SkipWithError("the page's scene was not read");
        return;
    }
    for (auto _ : state) {
        read = screen.ReadScreen();
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::string(read.str()));
}
BENCHMARK_CAPTURE(BM_PageCaptureAndPass, turn, "turn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCaptureAndPass, trade, "trade")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCaptureAndPass, select, "select")->Unit(benchmark::kMillisecond);

} // namespace

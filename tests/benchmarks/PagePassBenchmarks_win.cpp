// The reading pass as the program runs it, against the running test game page under Wine, on the
// scenes of the shipped scenario: one GameScreen::ReadScreen, which finds the game window,
// captures it (the snapshot and its picture), locates the anchor and reads the screen; and the
// same pass after the capture, on the picture the page's capture gave: the location's searches
// of a located game (the page icon, the anchor square), the layout of the regions and the reading.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <string>

#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "screen/LocationState.h"
#include "tests/benchmarks/PassAfterCapture.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/SceneSnapshots.h"

namespace {

// Starts the page on the scene and reads it until the reader has located the game and sees the
// scene (the page may still be painting, and a scene showing nothing reads as a game not found);
// false, with the benchmark skipped, when it does not.
bool ReadPageScene(benchmark::State& state, GamePageProcess& page, GameScreen& screen, const char* sceneName)
{
    const Scene* scene = ShippedScenario().Find(sceneName);
    if (!scene || !page.Start({"--scenario", WindowsPath(GAMEPAGE_SCENARIO), "--scene", sceneName, "--pos", "30,30"})) {
        state.SkipWithError("the page did not start");
        return false;
    }
    SetForegroundWindow(page.Frame());
    InstallArtTemplates();
    g_emptyState = CString('.', RegionCount);
    const CString expected = ExpectedSceneState(*scene);
    CString read;
    for (int tries = 0; tries < 40 && !(screen.IsLocated() && read == expected); ++tries) {
        read = screen.ReadScreen();
        // The location looks at a new part of the window on each call: only a located game that
        // does not show the scene yet is waited for. Some scenes change on their own within a second.
        if (screen.IsLocated() && read != expected)
            Sleep(100);
    }
    if (!(screen.IsLocated() && read == expected)) {
        state.SkipWithError("the page's scene was not read");
        return false;
    }
    return true;
}

void BM_PageCaptureAndPass(benchmark::State& state, const char* sceneName)
{
    GamePageProcess page;
    GameScreen screen;
    if (!ReadPageScene(state, page, screen, sceneName))
        return;
    CString read;
    for (auto _ : state) {
        read = screen.ReadScreen();
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::string(read.str()));
}
BENCHMARK_CAPTURE(BM_PageCaptureAndPass, turn, "turn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCaptureAndPass, trade, "trade")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCaptureAndPass, select, "select")->Unit(benchmark::kMillisecond);

void BM_PagePassAfterCapture(benchmark::State& state, const char* sceneName)
{
    GamePageProcess page;
    AnchoredScreen screen;
    if (!ReadPageScene(state, page, screen, sceneName))
        return;
    TimePassesAfterCapture(state, screen, g_gameWindowRect.right - g_gameWindowRect.left,
                           g_gameWindowRect.bottom - g_gameWindowRect.top, g_anchorHit);
}

const bool Registered = [] {
    for (const Scene& scene : ShippedScenario().scenes)
        benchmark::RegisterBenchmark(("BM_PagePassAfterCapture/" + scene.name).c_str(), BM_PagePassAfterCapture,
                                     scene.name.c_str())
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace

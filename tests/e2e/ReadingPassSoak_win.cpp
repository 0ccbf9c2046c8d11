// The soak: the reading pass (GameScreen::ReadScreen: location, capture and reading) run round
// after round against the running test game page while its scenes change on their own. After the
// warm-up rounds, in which every scene has been read and every kept picture made, the free GDI
// handles must stay exactly where they were and the process's private memory within its noise.
//
// VANTREL_SOAK_ROUNDS sets the rounds after the warm-up (scripts/soak runs 100,000); the tests
// run a short form.
#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "screen/GameScreen.h"
#include "screen/ReaderSignals.h"
#include "screen/RegionIndex.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/screen/SceneSnapshots.h"
#include "tests/support/FreeGdiHandles_win.h"

namespace {

// The long form's warm-up; the short form's is a few cycles through the scenes.
constexpr int WarmUpRounds = 1000;
constexpr int ShortFormWarmUpRounds = 300;
constexpr int ShortFormRounds = 300;
constexpr int SceneChangeMs = 150;
// Private memory (the commit charge: what the process has allocated for itself) may move by this much between the two
// measurements: the heap keeps freed blocks of changing sizes (the pass's pictures differ from scene to scene) and may
// grow by a block while the pieces settle, and the platform's GDI layer keeps caches of its own. A leak of one picture
// a round would pass it within a few hundred rounds.
constexpr SIZE_T PrivateMemoryNoise = 256 * 1024;

// The shipped scenario with every scene leading on to the next after SceneChangeMs, round and
// round, and no other timed change.
std::string CyclingScenario()
{
    std::ifstream in(GAMEPAGE_SCENARIO, std::ios::binary);
    std::string scenario;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first != "after")
            scenario += line + "\n";
        if (first == "scene") {
            std::string name;
            words >> name;
            scenario += "@next " + name + "\n";
        }
    }
    // Each placeholder names its own scene: it becomes the change to the scene after it.
    const auto& scenes = ShippedScenario().scenes;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const std::string placeholder = "@next " + scenes[i].name + "\n";
        const std::string change =
            "  after " + std::to_string(SceneChangeMs) + " -> " + scenes[(i + 1) % scenes.size()].name + "\n";
        const size_t at = scenario.find(placeholder);
        if (at != std::string::npos)
            scenario.replace(at, placeholder.size(), change);
    }
    return scenario;
}

// The commit charge, which the platform reports for every version (Wine leaves the newer
// PrivateUsage field empty).
SIZE_T PrivateMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

struct SoakLength {
    int warmUp;
    int rounds;
};

SoakLength ChosenLength()
{
    const char* text = std::getenv("VANTREL_SOAK_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    if (rounds > 0)
        return {WarmUpRounds, rounds};
    return {ShortFormWarmUpRounds, ShortFormRounds};
}

TEST(ReadingPassSoak, FreeGdiHandlesAndPrivateMemoryStayFlat)
{
    g_emptyState = CString('.', RegionCount);
    std::set<std::string> sceneStates;
    for (const Scene& scene : ShippedScenario().scenes)
        sceneStates.insert(ExpectedSceneState(scene).str());

    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    const std::string scenarioPath =
        std::string(temp) + "vantrel-soak-" + std::to_string(GetCurrentProcessId()) + ".txt";
    std::ofstream(scenarioPath, std::ios::binary) << CyclingScenario();

    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", scenarioPath, "--pos", "30,30"})) << page.Error();
    SetForegroundWindow(page.Frame());

    GameScreen screen;
    const SoakLength length = ChosenLength();
    const int rounds = length.rounds;
    int sceneReads = 0;
    int handlesAfterWarmUp = 0;
    SIZE_T privateAfterWarmUp = 0;
    // A region's snapshot is kept the first time its element shows, so memory may step once
    // while the scenes come round; a leak goes on growing through the second half too.
    SIZE_T privateAtHalf = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < length.warmUp + rounds; ++round) {
        if (round == length.warmUp) {
            handlesAfterWarmUp = FreeGdiHandles();
            privateAfterWarmUp = PrivateMemory();
        }
        if (round == length.warmUp + rounds / 2)
            privateAtHalf = PrivateMemory();
        // The trend in tenths of the run, to tell a steady growth from a step.
        if (round > length.warmUp && (round - length.warmUp) % std::max(rounds / 10, 1) == 0)
            std::printf("soak: round %d: private memory %zu KiB\n", round, static_cast<size_t>(PrivateMemory() / 1024));
        const CString state = screen.ReadScreen();
        ASSERT_EQ(state.GetLength(), RegionCount) << "round " << round;
        sceneReads += sceneStates.count(state.str()) != 0;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int handlesAtEnd = FreeGdiHandles();
    const SIZE_T privateAtEnd = PrivateMemory();
    DeleteFileA(scenarioPath.c_str());

    std::printf("soak: %d rounds after %d warm-up rounds in %.0f s (%.1f ms a round); %d of %d reads gave a "
                "scene's state string\n",
                rounds, length.warmUp, seconds, 1000.0 * seconds / (length.warmUp + rounds), sceneReads,
                length.warmUp + rounds);
    std::printf("soak: free GDI handles %d after the warm-up, %d at the end\n", handlesAfterWarmUp, handlesAtEnd);
    std::printf("soak: private memory %zu KiB after the warm-up, %zu KiB half way, %zu KiB at the end (%+lld KiB "
                "over the second half)\n",
                static_cast<size_t>(privateAfterWarmUp / 1024), static_cast<size_t>(privateAtHalf / 1024),
                static_cast<size_t>(privateAtEnd / 1024),
                (static_cast<long long>(privateAtEnd) - static_cast<long long>(privateAtHalf)) / 1024);

    EXPECT_EQ(handlesAtEnd, handlesAfterWarmUp);
    EXPECT_LT(handlesAfterWarmUp, FreeGdiHandlesCap);
    ASSERT_GT(privateAfterWarmUp, 0u);
    EXPECT_LE(privateAtEnd, privateAtHalf + PrivateMemoryNoise);
    // The page's scenes are read, not just survived: only a read during a repaint may miss.
    EXPECT_GT(sceneReads, (length.warmUp + rounds) * 9 / 10);
}

} // namespace

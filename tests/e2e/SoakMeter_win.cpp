#include "tests/e2e/SoakMeter_win.h"

#include <gtest/gtest.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "tests/support/FreeGdiHandles_win.h"

namespace {

constexpr int LongWarmUpRounds = 1000;
constexpr int LongStretchRounds = 1000;
// The short form; its stretches take the most rounds when the rounds are fast.
constexpr int ShortWarmUpRounds = 300;
constexpr int ShortRounds = 300;
constexpr int ShortStretchRounds = 150;
// A long run prints about this many parts.
constexpr int PrintedParts = 50;
// However fast the rounds go, the warm-up shows every scene a few times and each compared stretch
// holds a few passes through them.
constexpr DWORD WarmUpPasses = 2;
constexpr DWORD StretchPasses = 3;

std::string FirstWord(const std::string& line, std::string* second = nullptr)
{
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (second)
        words >> *second;
    return first;
}

std::vector<std::string> ScenarioSceneNames()
{
    std::vector<std::string> scenes;
    std::ifstream in(GAMEPAGE_SCENARIO, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::string name;
        if (FirstWord(line, &name) == "scene")
            scenes.push_back(name);
    }
    return scenes;
}

} // namespace

std::string CyclingScenario()
{
    const std::vector<std::string> scenes = ScenarioSceneNames();
    std::string scenario;
    size_t scene = 0;
    std::ifstream in(GAMEPAGE_SCENARIO, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        const std::string first = FirstWord(line);
        if (first == "after")
            continue;
        scenario += line + "\n";
        if (first == "scene") {
            scenario +=
                "  after " + std::to_string(SceneChangeMs) + " -> " + scenes[(scene + 1) % scenes.size()] + "\n";
            ++scene;
        }
    }
    return scenario;
}

std::string WriteCyclingScenario(const std::string& soak)
{
    char temp[MAX_PATH];
    if (GetTempPathA(MAX_PATH, temp) == 0)
        return {};
    const std::string path =
        std::string(temp) + "vantrel-" + soak + "-" + std::to_string(GetCurrentProcessId()) + ".txt";
    std::ofstream(path, std::ios::binary) << CyclingScenario();
    return path;
}

int PageMouseEvents(const GamePageProcess& page)
{
    const std::vector<std::string> lines = page.LogLines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [](const std::string& line) { return line.find(" page (") != std::string::npos; }));
}

void ExpectNothingLeakedAndNothingClicked(const SoakMeter& meter, const GamePageProcess& page)
{
    EXPECT_EQ(meter.HandlesAtEnd(), meter.HandlesAfterWarmUp());
    EXPECT_LT(meter.HandlesAfterWarmUp(), FreeGdiHandlesCap);
    EXPECT_GT(meter.FloorAfterWarmUp(), 0u);
    EXPECT_LE(meter.FloorAtEnd(), meter.FloorAfterWarmUp() + PrivateMemoryNoise);
    EXPECT_EQ(PageMouseEvents(page), 0);
}

SoakLength ChosenSoakLength()
{
    const char* text = std::getenv("VANTREL_SOAK_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    if (rounds > 0)
        return {LongWarmUpRounds, rounds, LongStretchRounds};
    return {ShortWarmUpRounds, ShortRounds, ShortStretchRounds};
}

SIZE_T PrivateMemory()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PagefileUsage;
}

SoakMeter::SoakMeter(const char* name, const SoakLength& length)
    : m_name(name), m_length(length), m_sceneCycleMs(static_cast<DWORD>(ScenarioSceneNames().size()) * SceneChangeMs),
      m_printEvery(std::max(length.stretch, length.rounds / PrintedParts)), m_start(GetTickCount())
{
}

bool SoakMeter::NextRound()
{
    const int round = m_round++;
    if (m_warmUpEnd < 0) {
        if (round < m_length.warmUp || GetTickCount() - m_start < WarmUpPasses * m_sceneCycleMs)
            return true;
        m_warmUpEnd = round;
        m_stretchStart = GetTickCount();
        // Counting the free handles makes and frees tens of thousands of objects, whose room the
        // heap keeps: the first count comes before the first sample, so that every sample holds it.
        m_handlesAfterWarmUp = FreeGdiHandles();
    }
    const SIZE_T memory = PrivateMemory();
    const int index = round - m_warmUpEnd;
    if (m_stretchRounds == 0) {
        m_floorAfterWarmUp = std::min(m_floorAfterWarmUp, memory);
        if (index + 1 >= m_length.stretch && GetTickCount() - m_stretchStart >= StretchPasses * m_sceneCycleMs) {
            m_stretchRounds = index + 1;
            m_endIndex = std::max(m_length.rounds, 2 * m_stretchRounds);
        }
    } else if (index > m_endIndex - m_stretchRounds) {
        m_floorAtEnd = std::min(m_floorAtEnd, memory);
    }

    if (m_partStart < 0)
        m_partStart = round;
    m_partLow = std::min(m_partLow, memory);
    m_partHigh = std::max(m_partHigh, memory);
    const bool last = m_stretchRounds > 0 && index == m_endIndex;
    if (index > 0 && (index % m_printEvery == 0 || last)) {
        const int handles = FreeGdiHandles();
        if (last)
            m_handlesAtEnd = handles;
        PrintPart(round, handles);
    }
    if (!last)
        return true;
    m_elapsedMs = GetTickCount() - m_start;
    return false;
}

void SoakMeter::PrintPart(int round, int handles)
{
    std::printf("%s: rounds %d to %d: private memory %zu to %zu KiB, free GDI handles %d\n", m_name.c_str(),
                m_partStart, round, static_cast<size_t>(m_partLow / 1024), static_cast<size_t>(m_partHigh / 1024),
                handles);
    std::fflush(stdout);
    m_partStart = -1;
    m_partLow = std::numeric_limits<SIZE_T>::max();
    m_partHigh = 0;
}

void SoakMeter::PrintFigures() const
{
    std::printf("%s: %d rounds after %d warm-up rounds in %.0f s (%.1f ms a round)\n", m_name.c_str(), m_endIndex,
                m_warmUpEnd, m_elapsedMs / 1000.0, static_cast<double>(m_elapsedMs) / std::max(Rounds(), 1));
    std::printf("%s: free GDI handles %d after the warm-up, %d at the end\n", m_name.c_str(), m_handlesAfterWarmUp,
                m_handlesAtEnd);
    std::printf("%s: private memory at least %zu KiB over the %d rounds after the warm-up, at least %zu KiB over "
                "the last %d (%+lld KiB)\n",
                m_name.c_str(), static_cast<size_t>(m_floorAfterWarmUp / 1024), m_stretchRounds,
                static_cast<size_t>(m_floorAtEnd / 1024), m_stretchRounds,
                (static_cast<long long>(m_floorAtEnd) - static_cast<long long>(m_floorAfterWarmUp)) / 1024);
    std::fflush(stdout);
}

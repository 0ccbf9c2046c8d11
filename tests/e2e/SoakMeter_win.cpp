#include "tests/e2e/SoakMeter_win.h"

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
// The short form: a few passes through the scenes before and in each stretch.
constexpr int ShortWarmUpRounds = 300;
constexpr int ShortRounds = 300;
constexpr int ShortStretchRounds = 150;
// A long run prints about this many parts.
constexpr int PrintedParts = 50;

std::string FirstWord(const std::string& line, std::string* second = nullptr)
{
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (second)
        words >> *second;
    return first;
}

} // namespace

std::string CyclingScenario()
{
    std::vector<std::string> lines;
    std::vector<std::string> scenes;
    std::ifstream in(GAMEPAGE_SCENARIO, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        std::string name;
        if (FirstWord(line, &name) == "scene")
            scenes.push_back(name);
        lines.push_back(line);
    }
    std::string scenario;
    size_t scene = 0;
    for (const std::string& line : lines) {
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

SoakLength ChosenSoakLength()
{
    const char* text = std::getenv("VANTREL_SOAK_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    if (rounds > 0)
        return {LongWarmUpRounds, rounds, std::min(LongStretchRounds, rounds / 2)};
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
    : m_name(name), m_length(length), m_printEvery(std::max(length.stretch, length.rounds / PrintedParts))
{
}

void SoakMeter::Measure(int round)
{
    const int index = round - m_length.warmUp;
    if (index < 0)
        return;
    // Counting the free handles makes and frees tens of thousands of objects, whose room the heap
    // keeps: the first count comes before the first sample, so that every sample holds that room.
    if (index == 0)
        m_handlesAfterWarmUp = FreeGdiHandles();
    const SIZE_T memory = PrivateMemory();
    if (index < m_length.stretch)
        m_peakAfterWarmUp = std::max(m_peakAfterWarmUp, memory);
    if (index > m_length.rounds - m_length.stretch)
        m_peakAtEnd = std::max(m_peakAtEnd, memory);

    if (m_partStart < 0)
        m_partStart = round;
    m_partLow = std::min(m_partLow, memory);
    m_partHigh = std::max(m_partHigh, memory);
    if (index > 0 && (index % m_printEvery == 0 || index == m_length.rounds)) {
        const int handles = FreeGdiHandles();
        if (index == m_length.rounds)
            m_handlesAtEnd = handles;
        std::printf("%s: rounds %d to %d: private memory %zu to %zu KiB, free GDI handles %d\n", m_name.c_str(),
                    m_partStart, round, static_cast<size_t>(m_partLow / 1024), static_cast<size_t>(m_partHigh / 1024),
                    handles);
        m_partStart = -1;
        m_partLow = std::numeric_limits<SIZE_T>::max();
        m_partHigh = 0;
        std::fflush(stdout);
    }
}

void SoakMeter::PrintFigures(double seconds) const
{
    const int total = m_length.warmUp + m_length.rounds;
    std::printf("%s: %d rounds after %d warm-up rounds in %.0f s (%.1f ms a round)\n", m_name.c_str(), m_length.rounds,
                m_length.warmUp, seconds, 1000.0 * seconds / total);
    std::printf("%s: free GDI handles %d after the warm-up, %d at the end\n", m_name.c_str(), m_handlesAfterWarmUp,
                m_handlesAtEnd);
    std::printf("%s: private memory at most %zu KiB over the %d rounds after the warm-up, at most %zu KiB over the "
                "last %d (%+lld KiB)\n",
                m_name.c_str(), static_cast<size_t>(m_peakAfterWarmUp / 1024), m_length.stretch,
                static_cast<size_t>(m_peakAtEnd / 1024), m_length.stretch,
                (static_cast<long long>(m_peakAtEnd) - static_cast<long long>(m_peakAfterWarmUp)) / 1024);
    std::fflush(stdout);
}

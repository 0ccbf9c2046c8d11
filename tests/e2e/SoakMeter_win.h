// What the soaks share: the test page's scenario with every scene leading on to the next, the
// length of a run, and the measures taken round after round.
//
// The measures are the leak guard's count of free GDI handles, which must come back exactly, and
// the process's private memory (its commit charge). Memory is sampled before every round and
// compared as the lowest sample over a stretch of rounds just after the warm-up and over the same
// stretch at the end. A single sample swings from round to round by a megabyte and more with what
// is kept between reads at the size of the scene last read (the game's miniature: the board's
// takes 620 KiB, the trade dialog's about 100 KiB, and the platform's heap gives blocks that large
// back at once) and with the panel's painting, and the highest of them is reached only now and
// then; the lowest over several passes through the scenes holds still, and whatever leaks raises it.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/GamePageProcess_win.h"

// The soaks' scenes change this often.
inline constexpr int SceneChangeMs = 150;

// The shipped scenario with every scene leading on to the next after SceneChangeMs, round and
// round, and no other timed change.
std::string CyclingScenario();
// Writes it to a temporary file named after the soak and this process; its path.
std::string WriteCyclingScenario(const std::string& soak);

// The mouse events that reached the page, as its log tells: a soak only looks and reads.
int PageMouseEvents(const GamePageProcess& page);

// The lowest private memory may rise by this much from the stretch after the warm-up to the
// stretch at the end: the heap keeps freed blocks of changing sizes (the pictures differ from scene to scene, the
// panel paints through buffers of its own) and adds a few pages now and then while the pieces
// settle, and the platform's GDI layer keeps caches of its own. A leak of one region picture a
// round passes it within a few hundred rounds; over the long run, a leak of a few bytes a round.
inline constexpr SIZE_T PrivateMemoryNoise = 256 * 1024;

// A run's length in rounds; the warm-up and the compared stretches also last a few passes
// through the scenes however fast the rounds go, and the run goes on until it holds both stretches.
struct SoakLength {
    int warmUp = 0;
    int rounds = 0;
    int stretch = 0;
};

// VANTREL_SOAK_ROUNDS rounds after a warm-up of a thousand when it is set (scripts/soak), else
// the short form that the tests run.
SoakLength ChosenSoakLength();

// The commit charge, which the platform reports for every version (Wine leaves the newer
// PrivateUsage field empty).
SIZE_T PrivateMemory();

class SoakMeter;
// What every soak ends with: the free GDI handles back where they were after the warm-up, the
// private memory within its noise, and no mouse event at the page.
void ExpectNothingLeakedAndNothingClicked(const SoakMeter& meter, const GamePageProcess& page);

class SoakMeter {
public:
    // `name` heads the lines printed.
    SoakMeter(const char* name, const SoakLength& length);

    // Takes the measures due before the next round; false once the run is over. Prints the
    // figures of each part of the run as it ends, so a slow leak shows as a climb and a one-time
    // growth as a single step.
    bool NextRound();

    // The rounds run, warm-up included.
    int Rounds() const { return m_warmUpEnd + m_endIndex; }
    int HandlesAfterWarmUp() const { return m_handlesAfterWarmUp; }
    int HandlesAtEnd() const { return m_handlesAtEnd; }
    SIZE_T FloorAfterWarmUp() const { return m_floorAfterWarmUp; }
    SIZE_T FloorAtEnd() const { return m_floorAtEnd; }

    // The closing lines: the rate and both measures at both ends.
    void PrintFigures() const;

private:
    void PrintPart(int round, int handles);

    std::string m_name;
    SoakLength m_length;
    DWORD m_sceneCycleMs = 0;
    int m_printEvery = 0;
    DWORD m_start = 0;
    int m_round = 0;
    // Set as the warm-up ends: its rounds, and when the first stretch began.
    int m_warmUpEnd = -1;
    DWORD m_stretchStart = 0;
    // Set as the first stretch ends: its rounds, and the last round's index after the warm-up.
    int m_stretchRounds = 0;
    int m_endIndex = 0;
    DWORD m_elapsedMs = 0;
    int m_handlesAfterWarmUp = 0;
    int m_handlesAtEnd = 0;
    SIZE_T m_floorAfterWarmUp = ~SIZE_T{0};
    SIZE_T m_floorAtEnd = ~SIZE_T{0};
    // The part of the run being measured: its first round and its lowest and highest memory.
    int m_partStart = -1;
    SIZE_T m_partLow = ~SIZE_T{0};
    SIZE_T m_partHigh = 0;
};

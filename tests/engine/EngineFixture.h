// A fixture for tests of the turn decision, the trade picks and the worker: every global the
// engine reads or writes starts at its program-start value and is put back afterwards, and the
// engine's seams are replaced by a fixed clock, a scripted draw and a worker start chosen per test.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/DecisionState.h"
#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "game/EnginePoint.h"
#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "settings/OptionSet.h"
#include "toolkit/PlayFlags.h"
#include "StateStrings.h"
#include "StreetFixtures.h"

inline void PrintTo(const PixelPoint& point, std::ostream* os)
{
    *os << "(" << point.x << ", " << point.y << ")";
}

// Names parameterised cases after their `name` field.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// Three board marks, as a board selection shows them.
inline const BoardMarkList ThreeMarks = {{400, 120}, {430, 150}, {460, 180}};

enum class WorkerStart { RunAtOnce, LeavePending, Fail, Real };

// What the replaced seams do and what they saw. Read and written by the test's thread, and by
// the worker thread only between its start and the release of g_workerBusy.
struct TestSeams {
    static inline std::time_t seconds = 1000;
    static inline int draw = 0;
    static inline int draws = 0;
    static inline void (*duringDraw)() = nullptr;
    static inline WorkerStart start = WorkerStart::RunAtOnce;
    static inline int starts = 0;
    static inline Engine* pendingWorker = nullptr;

    static std::time_t Clock() { return seconds; }
    static int Draw(std::time_t)
    {
        ++draws;
        if (duringDraw)
            duringDraw();
        return draw;
    }
    static bool Start(Engine& engine)
    {
        ++starts;
        switch (start) {
        case WorkerStart::RunAtOnce:
            Engine::WorkerThreadProc(&engine);
            return true;
        case WorkerStart::LeavePending:
            pendingWorker = &engine;
            return true;
        case WorkerStart::Fail:
            return false;
        case WorkerStart::Real:
            return StartWorkerThread(engine);
        }
        return false;
    }
    // Runs the worker that a LeavePending start left waiting.
    static void RunPendingWorker()
    {
        Engine* engine = pendingWorker;
        pendingWorker = nullptr;
        if (engine)
            Engine::WorkerThreadProc(engine);
    }
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngineGlobals();
        TestSeams::seconds = 1000;
        TestSeams::draw = 0;
        TestSeams::draws = 0;
        TestSeams::duringDraw = nullptr;
        TestSeams::start = WorkerStart::RunAtOnce;
        TestSeams::starts = 0;
        TestSeams::pendingWorker = nullptr;
        g_engineSeams = {TestSeams::Clock, TestSeams::Draw, TestSeams::Start};
    }

    void TearDown() override
    {
        g_engineSeams = {ClockSeconds, DrawAfterSeeding, StartWorkerThread};
        ResetEngineGlobals();
    }

    static void ResetEngineGlobals()
    {
        ResetOptionSetToDefaults();
        g_autoPlay = false;
        g_singleMove = false;
        g_auctionPrice = 0;
        g_auctionBid = 0;
        g_markClickFlag = 0;
        g_bar1SelectEmpty = false;
        g_bar3SelectEmpty = false;
        g_bar4SelectEmpty = false;
        g_tradeDialogSeen = false;
        for (PixelPoint& point : g_playerClickPoints)
            point = PixelPoint{};
        g_selectionArmed = false;
        g_cachedMarkCount = 0;
        g_keepPick = false;
        g_prevPickIndex = 0;
        g_enginePoint.store(NoEnginePoint);
        g_workerBusy.store(false);
        ClearEngineCopies();
    }
};

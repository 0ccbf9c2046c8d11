// When an auto-play step plays the engine's list at once and when it waits for the engine's
// worker, with the worker's flag and point moved by hand as the worker thread moves them.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/Engine.h"
#include "game/EnginePoint.h"
#include "game/RegionIndex.h"
#include "panel/AutoPlayRules.h"

namespace {

class WorkerWait : public ::testing::Test {
protected:
    void SetUp() override { ResetWorker(); }
    void TearDown() override { ResetWorker(); }

    static void ResetWorker()
    {
        g_enginePoint.store(NoEnginePoint);
        g_workerBusy.store(false);
    }
};

} // namespace

// A worker started for a board selection shown earlier has stored its point but not yet cleared
// its flag when the next step reads a screen without a selection: a decision then names that
// point, and the worker may be done before the step looks at the flag again.
TEST_F(WorkerWait, AStepDoesNotDecideWhileAWorkerOfAnEarlierScreenRuns)
{
    Engine engine;
    const CString nothingShown('.', RegionCount);
    g_workerBusy.store(true);
    g_enginePoint.store({430, 150}, std::memory_order_release);
    ASSERT_EQ(engine.DecideClicks(nothingShown), ClickList{RegionEnginePoint});

    int decisions = 0;
    const std::optional<ClickList> clicks = DecideUnlessWorkerRuns([&] {
        ++decisions;
        const ClickList decided = engine.DecideClicks(nothingShown);
        g_workerBusy.store(false, std::memory_order_release); // the worker is done
        return decided;
    });
    EXPECT_FALSE(clicks.has_value()) << "the earlier screen's point would be clicked";
    EXPECT_EQ(decisions, 0);
}

TEST_F(WorkerWait, TheListIsPlayedOnlyWhenNoWorkerRunsAfterTheDecision)
{
    struct Case {
        const char* name;
        bool decisionStartsWorker;
        ClickList decided;
        bool played;
    };
    const Case cases[] = {
        {"no worker", false, {RegionTurnButton}, true},
        {"no worker, nothing to click", false, {}, true},
        {"a worker started by this decision", true, {}, false},
    };
    for (const Case& c : cases) {
        ResetWorker();
        const std::optional<ClickList> clicks = DecideUnlessWorkerRuns([&] {
            if (c.decisionStartsWorker)
                g_workerBusy.store(true, std::memory_order_release);
            return c.decided;
        });
        ASSERT_EQ(clicks.has_value(), c.played) << c.name;
        if (clicks) {
            EXPECT_EQ(*clicks, c.decided) << c.name;
        }
    }
}

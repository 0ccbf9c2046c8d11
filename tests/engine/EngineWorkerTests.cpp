#include <vector>

#include "EngineFixture.h"

namespace {

struct WorkerCase {
    const char* name;
    std::vector<int> engineShown;
    BoardMarkList marks;
    int draw;
    PixelPoint point;
};

class WorkerThreadProc : public EngineFixture, public ::testing::WithParamInterface<WorkerCase> {};

} // namespace

TEST_P(WorkerThreadProc, StoresABoardMarkThenClearsTheFlag)
{
    const WorkerCase& c = GetParam();
    g_engineState = StateShowing(c.engineShown);
    g_engineBoardMarks = c.marks;
    TestSeams::draw = c.draw;
    g_enginePoint.store({9, 9});
    g_workerBusy.store(true);

    EXPECT_EQ(Engine::WorkerThreadProc(nullptr), 0u);
    EXPECT_EQ(g_enginePoint.load(), c.point);
    EXPECT_FALSE(g_workerBusy.load());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkerThreadProc,
    ::testing::Values(WorkerCase{"BoardSelect", {RegionBoardSelect}, ThreeMarks, 4, {430, 150}},
                      WorkerCase{"SelectDone", {RegionSelectDone}, ThreeMarks, 2, {460, 180}},
                      WorkerCase{"NoSelection", {RegionBar1Select, RegionBar3Select}, ThreeMarks, 0, NoEnginePoint},
                      WorkerCase{"NoMarks", {RegionBoardSelect}, {}, 0, NoEnginePoint}),
    CaseName<WorkerCase>);

TEST_F(WorkerThreadProc, PicksWithinOneSecondAgree)
{
    g_engineSeams.drawAfterSeeding = DrawAfterSeeding;
    g_engineState = StateShowing({RegionSelectDone});
    g_engineBoardMarks = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}};
    for (std::time_t seconds : {0, 1, 59, 1700000000}) {
        TestSeams::seconds = seconds;
        const PixelPoint first = Engine::PickRandomBoardMark();
        EXPECT_EQ(Engine::PickRandomBoardMark(), first) << seconds;
    }
}

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/RegionIndex.h"
#include "StateStrings.h"
#include "StreetFixtures.h"

namespace {

class StreetTables : public ::testing::Test {
protected:
    void TearDown() override
    {
        ClearEngineCopies();
    }
};

} // namespace

TEST_F(StreetTables, RecordsHaveTheirDefaults)
{
    property street;
    EXPECT_EQ(street.clickX, -1);
    EXPECT_EQ(street.clickY, -1);
    EXPECT_FALSE(street.marked);
    EXPECT_EQ(street.flag2, 1);
    EXPECT_EQ(street.owner, 0);
    EXPECT_EQ(street.probeX, -1);
    EXPECT_EQ(street.probeY, -1);
    propHi mark;
    EXPECT_EQ(mark.x, -1);
    EXPECT_EQ(mark.y, -1);
}

TEST_F(StreetTables, CopyReplacesTheTargetWithAllFields)
{
    StreetList source = MakeStreets("1M2");
    source[0].clickX = 5;
    source[1].probeY = 9;
    source[1].flag2 = 0;
    StreetList target = MakeStreets("000 000");
    CopyStreets(source, target);
    ASSERT_EQ(target.size(), 2u);
    EXPECT_EQ(target[0].clickX, 5);
    EXPECT_TRUE(target[0].marked);
    EXPECT_EQ(target[1].owner, 2);
    EXPECT_EQ(target[1].probeY, 9);
    EXPECT_EQ(target[1].flag2, 0);

    BoardMarkList marks = {{1, 2}, {3, 4}};
    BoardMarkList markTarget = {{9, 9}};
    CopyBoardMarks(marks, markTarget);
    ASSERT_EQ(markTarget.size(), 2u);
    EXPECT_EQ(markTarget[1].y, 4);
}

TEST_F(StreetTables, StreetsChangedComparesCountAndMarkedFlagsOnly)
{
    StreetList a = MakeStreets("12 000");
    StreetList b = MakeStreets("34 111");
    b[0].clickX = 100;
    EXPECT_FALSE(Engine::StreetsChanged(a, b));
    b[3].marked = true;
    EXPECT_TRUE(Engine::StreetsChanged(a, b));
    EXPECT_TRUE(Engine::StreetsChanged(a, MakeStreets("12 00")));
}

TEST_F(StreetTables, BoardMarksChangedComparesCountOnly)
{
    EXPECT_FALSE(Engine::BoardMarksChanged({{1, 1}, {2, 2}, {3, 3}}, {{7, 7}, {8, 8}, {9, 9}}));
    EXPECT_TRUE(Engine::BoardMarksChanged({{1, 1}}, {}));
}

TEST_F(StreetTables, InputsChangedAfterTakingAndRememberingCopies)
{
    g_liveStreets = MakeStreets("11 000 000 000 000 000 000 00");
    g_liveBoardMarks = {{10, 20}};
    CString state = StateShowing({RegionBar1});
    TakeEngineCopies(state);
    EXPECT_EQ(g_engineState, state);
    EXPECT_EQ(g_engineStreets.size(), 22u);
    EXPECT_TRUE(EngineInputsChanged()) << "nothing evaluated yet";

    RememberEvaluatedCopies();
    EXPECT_FALSE(EngineInputsChanged());

    g_liveBoardMarks.push_back({30, 40});
    TakeEngineCopies(state);
    EXPECT_TRUE(EngineInputsChanged());
    RememberEvaluatedCopies();

    g_liveStreets[4].marked = true;
    TakeEngineCopies(state);
    EXPECT_TRUE(EngineInputsChanged());
    RememberEvaluatedCopies();

    TakeEngineCopies(StateShowing({RegionBar2}));
    EXPECT_TRUE(EngineInputsChanged());
}

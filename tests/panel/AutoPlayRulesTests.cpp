#include <gtest/gtest.h>

#include "panel/AutoPlayRules.h"
#include "game/RegionIndex.h"
#include "settings/OptionSet.h"
#include "toolkit/PlayFlags.h"

namespace {

class AutoPlayRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOptionSetToDefaults();
        g_playTimeExpired = false;
    }
    void TearDown() override
    {
        ResetOptionSetToDefaults();
        g_playTimeExpired = false;
    }

    static CString State(bool gameOver)
    {
        CString state('.', RegionCount);
        if (gameOver)
            state.SetAt(RegionPlayAgain, 'X');
        return state;
    }
};

} // namespace

TEST_F(AutoPlayRules, GameOverStopsUnlessPlayingAgainWithinThePlayTime)
{
    struct Case {
        bool gameOver;
        bool alwaysPlayAgain;
        bool expired;
        bool stops;
    };
    const Case cases[] = {
        {false, false, false, false}, {false, false, true, false}, {true, false, false, true},
        {true, true, false, false},   {true, true, true, true},    {true, false, true, true},
    };
    for (const Case& c : cases) {
        g_alwaysPlayAgain = c.alwaysPlayAgain;
        g_playTimeExpired = c.expired;
        EXPECT_EQ(StopsAtGameOver(State(c.gameOver)), c.stops) << c.gameOver << c.alwaysPlayAgain << c.expired;
    }
}

TEST_F(AutoPlayRules, BlankOrShortStateIsNoGameOver)
{
    EXPECT_FALSE(StopsAtGameOver(CString()));
    EXPECT_FALSE(StopsAtGameOver(CString('X', RegionPlayAgain)));
}

TEST_F(AutoPlayRules, PlayTimeHoldsPlayAgainOnlyWithALimit)
{
    struct Case {
        int playTime;
        bool before;
        bool after;
    };
    const Case cases[] = {{0, false, true}, {5, false, true}, {6, false, false}, {6, true, true}, {3, true, true}};
    for (const Case& c : cases) {
        g_playTime = c.playTime;
        g_alwaysPlayAgain = c.before;
        HoldPlayAgainForPlayTime();
        EXPECT_EQ(g_alwaysPlayAgain, c.after) << c.playTime << c.before;
    }
}

TEST(SingleMoveEnds, AfterAPlayedListOrAnEmptyOneThreeSecondsOn)
{
    struct Case {
        bool empty;
        std::uint32_t now;
        std::uint32_t pressed;
        bool ends;
    };
    const Case cases[] = {
        {false, 1000, 1000, true},
        {true, 1000, 1000, false},
        {true, 3999, 1000, false},
        {true, 4000, 1000, true},
        {true, 0x00000100, 0xFFFFF800, false},
        {true, 0x00000BB8, 0xFFFFFFFF, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SingleMoveEnds(c.empty, c.now, c.pressed), c.ends) << c.empty << " " << c.now << " " << c.pressed;
}

TEST(ShowsBoardSelection, OnlyWhileRegion38Or53IsShown)
{
    struct Case {
        int shown; // -1: none
        bool selection;
    };
    const Case cases[] = {{-1, false},
                          {RegionSelectDone, true},
                          {RegionBoardSelect, true},
                          {RegionBar3Select, false},
                          {RegionPlayAgain, false}};
    for (const Case& c : cases) {
        CString state('.', RegionCount);
        if (c.shown >= 0)
            state.SetAt(c.shown, 'X');
        EXPECT_EQ(ShowsBoardSelection(state), c.selection) << c.shown;
    }
    EXPECT_FALSE(ShowsBoardSelection(CString()));
}

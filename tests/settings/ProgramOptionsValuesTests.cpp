#include <gtest/gtest.h>

#include <string>

#include "settings/OptionKeys.h"
#include "settings/OptionSet.h"
#include "settings/ProgramOptionsValues.h"

namespace {

class OptionSetFixture : public ::testing::Test {
protected:
    void TearDown() override { ResetOptionSetToDefaults(); }
};

std::string Rows(const std::vector<SavedOption>& rows)
{
    std::string text;
    for (const SavedOption& row : rows)
        text += std::string("[") + row.section + "]" + row.key + "=" + row.value.c_str() + "\n";
    return text;
}

} // namespace

TEST_F(OptionSetFixture, OpeningShowsTheOptionSet)
{
    g_playSpeed = 9;
    g_alwaysHint = false;
    g_minimizeToTray = true;
    g_alwaysOnTop = false;
    g_playTime = 2;
    g_alwaysPlayAgainAsLoaded = true;
    g_alwaysPlayAgain = false; // cleared at run time when the play-time limit passed
    g_playSoundOnStart = true;
    g_soundFile = "D:\\x.wav";
    g_firstGroup = true;
    g_players = 3;
    g_cashOffer = false;
    g_useCard = true;
    g_bail = true;
    g_continue = true;

    ProgramOptionsValues v = ValuesFromOptionSet();
    EXPECT_EQ(v.speed, 9);
    EXPECT_EQ(v.playTimeSelection, 2);
    EXPECT_FALSE(v.alwaysHint);
    EXPECT_TRUE(v.minimizeToTray);
    EXPECT_FALSE(v.alwaysOnTop);
    EXPECT_TRUE(v.alwaysPlayAgain);
    EXPECT_TRUE(v.playSoundOnStart);
    EXPECT_EQ(v.soundFile, "D:\\x.wav");
    EXPECT_TRUE(v.firstGroup);
    EXPECT_EQ(v.players, 3);
    EXPECT_FALSE(v.cashOffer);
    EXPECT_TRUE(v.useCard);
    EXPECT_TRUE(v.bail);
    EXPECT_TRUE(v.continueGame);
    EXPECT_EQ(g_playSpeed, 9);
}

struct RangeCase {
    int playSpeed, playTime, players;
    int shownSpeed, shownPlayTime, shownPlayers;
};

class OpeningRanges : public OptionSetFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(OpeningRanges, OutOfRangeValuesShowTheirDefault)
{
    const RangeCase& c = GetParam();
    g_playSpeed = c.playSpeed;
    g_playTime = c.playTime;
    g_players = c.players;
    ProgramOptionsValues v = ValuesFromOptionSet();
    EXPECT_EQ(v.speed, c.shownSpeed);
    EXPECT_EQ(g_playSpeed, c.shownSpeed);
    EXPECT_EQ(v.playTimeSelection, c.shownPlayTime);
    EXPECT_EQ(g_playTime, c.playTime);
    EXPECT_EQ(v.players, c.shownPlayers);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningRanges,
                         ::testing::Values(RangeCase{1, 0, 2, 1, 0, 2}, RangeCase{10, 6, 4, 10, 6, 4},
                                           RangeCase{12, 9, 5, 4, 6, 0}, RangeCase{0, -1, 1, 4, 6, 0},
                                           RangeCase{-3, 7, 0, 4, 6, 0}));

TEST(ProgramOptionsDefault, IsTheOptionSetsDefaults)
{
    ProgramOptionsValues v = DefaultProgramOptionsValues();
    EXPECT_EQ(Rows(SavedOptionRows(v, PlayersAfterOk(v, 2), v.continueGame)), "[SPEED]PlaySpeed:=4\n"
                                                                              "[GENERAL]AlwaysHint:=1\n"
                                                                              "[GENERAL]MinimizeToTray:=0\n"
                                                                              "[GENERAL]AlwaysOnTop:=1\n"
                                                                              "[AUTO-PLAY]AlwaysPlayAgain:=1\n"
                                                                              "[AUTO-PLAY]PlayTime:=6\n"
                                                                              "[GAME]firstgroup=0\n"
                                                                              "[GAME]players=4\n"
                                                                              "[GAME]cashoffer=1\n"
                                                                              "[GAME]usecard=0\n"
                                                                              "[GAME]Bail=0\n"
                                                                              "[GAME]continue=0\n"
                                                                              "[SOUND]PlaySoundOnStart2:=0\n"
                                                                              "[SOUND]SoundFile:=Vantrel.wav\n");
}

TEST(ProgramOptionsSave, WritesEveryControlInKeyOrder)
{
    ProgramOptionsValues v;
    v.speed = 10;
    v.playTimeSelection = 3;
    v.alwaysHint = true;
    v.alwaysPlayAgain = true;
    v.playSoundOnStart = true;
    v.soundFile = "\\\\server\\share\\a b.wav";
    v.bail = true;
    v.firstGroup = true;
    EXPECT_EQ(Rows(SavedOptionRows(v, 3, true)), "[SPEED]PlaySpeed:=10\n"
                                                 "[GENERAL]AlwaysHint:=1\n"
                                                 "[GENERAL]MinimizeToTray:=0\n"
                                                 "[GENERAL]AlwaysOnTop:=0\n"
                                                 "[AUTO-PLAY]AlwaysPlayAgain:=1\n"
                                                 "[AUTO-PLAY]PlayTime:=3\n"
                                                 "[GAME]firstgroup=1\n"
                                                 "[GAME]players=3\n"
                                                 "[GAME]cashoffer=0\n"
                                                 "[GAME]usecard=0\n"
                                                 "[GAME]Bail=1\n"
                                                 "[GAME]continue=1\n"
                                                 "[SOUND]PlaySoundOnStart2:=1\n"
                                                 "[SOUND]SoundFile:=\\\\server\\share\\a b.wav\n");
}

TEST(ProgramOptionsSave, NoPlayTimeSelectionWritesNoLimit)
{
    ProgramOptionsValues v;
    v.playTimeSelection = -1;
    EXPECT_EQ(SavedOptionRows(v, 4, false)[5].value, "6");
}

TEST(ProgramOptionsSave, PlayersComeFromTheCheckedButtonElseStay)
{
    ProgramOptionsValues v;
    for (int players : {2, 3, 4}) {
        v.players = players;
        EXPECT_EQ(PlayersAfterOk(v, 2), players);
    }
    v.players = 0;
    EXPECT_EQ(PlayersAfterOk(v, 3), 3);
}

TEST(ProgramOptionsSpeedLabel, HasEightSpacesBeforeAndTwoAfter)
{
    EXPECT_EQ(SpeedLabel(10), "Play Speed        10  ");
    EXPECT_EQ(SpeedLabel(4), "Play Speed        4  ");
}

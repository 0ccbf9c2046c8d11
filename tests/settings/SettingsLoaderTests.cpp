#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/OptionKeys.h"
#include "settings/OptionReader.h"
#include "settings/OptionSet.h"
#include "settings/SettingsLoader.h"

namespace {

// An INI file as a table of "SECTION/key" -> value; records the order of the reads.
class TableReader : public OptionReader {
public:
    explicit TableReader(std::map<std::string, std::string> values) : m_values(std::move(values)) {}

    int ReadInt(const char* section, const char* key, int defaultValue) override
    {
        const std::string* value = Find(section, key);
        return value ? std::atoi(value->c_str()) : defaultValue;
    }
    CString ReadString(const char* section, const char* key, const char* defaultValue) override
    {
        const std::string* value = Find(section, key);
        return value ? CString(value->c_str()) : CString(defaultValue);
    }

    std::vector<std::string> reads;

private:
    const std::string* Find(const char* section, const char* key)
    {
        std::string name = std::string(section) + "/" + key;
        reads.push_back(name);
        auto it = m_values.find(name);
        return it == m_values.end() ? nullptr : &it->second;
    }
    std::map<std::string, std::string> m_values;
};

void ScrambleOptionSet()
{
    g_playSpeed = 9;
    g_alwaysHint = false;
    g_minimizeToTray = true;
    g_alwaysOnTop = false;
    g_alwaysPlayAgain = false;
    g_playTime = 2;
    g_playSoundOnStart = true;
    g_soundFile = "other.wav";
    g_firstGroup = true;
    g_players = 3;
    g_cashOffer = false;
    g_useCard = true;
    g_bail = true;
    g_continue = true;
}

void ExpectDefaults()
{
    EXPECT_EQ(g_playSpeed, 4);
    EXPECT_TRUE(g_alwaysHint);
    EXPECT_FALSE(g_minimizeToTray);
    EXPECT_TRUE(g_alwaysOnTop);
    EXPECT_TRUE(g_alwaysPlayAgain);
    EXPECT_EQ(g_playTime, 6);
    EXPECT_FALSE(g_playSoundOnStart);
    EXPECT_EQ(g_soundFile, "Vantrel.wav");
    EXPECT_FALSE(g_firstGroup);
    EXPECT_EQ(g_players, 4);
    EXPECT_TRUE(g_cashOffer);
    EXPECT_FALSE(g_useCard);
    EXPECT_FALSE(g_bail);
    EXPECT_FALSE(g_continue);
}

class SettingsLoader : public ::testing::Test {
protected:
    void TearDown() override { ResetOptionSetToDefaults(); }
};

} // namespace

TEST_F(SettingsLoader, ProcessStartHoldsTheDefaults)
{
    ExpectDefaults();
}

TEST_F(SettingsLoader, EmptyFileGivesExactlyTheDefaults)
{
    ScrambleOptionSet();
    TableReader reader({});
    LoadOptionSet(reader);
    ExpectDefaults();
}

TEST_F(SettingsLoader, ReadsEveryKeyOnceInTheFixedOrder)
{
    TableReader reader({});
    LoadOptionSet(reader);
    const std::vector<std::string> expected = {
        "SPEED/PlaySpeed:",       "GENERAL/AlwaysHint:", "GENERAL/MinimizeToTray:", "GENERAL/AlwaysOnTop:",
        "AUTO-PLAY/AlwaysPlayAgain:", "AUTO-PLAY/PlayTime:", "SOUND/PlaySoundOnStart2:", "SOUND/SoundFile:",
        "GAME/firstgroup",        "GAME/players",        "GAME/cashoffer",          "GAME/usecard",
        "GAME/Bail",              "GAME/continue",
    };
    EXPECT_EQ(reader.reads, expected);
}

struct RangeCase {
    const char* key;
    const char* value;
    int expected;
};

class SettingsRangeRules : public SettingsLoader, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SettingsRangeRules, OutOfRangePlayersAndSpeedBecomeFour)
{
    const RangeCase& c = GetParam();
    std::string name = std::string(c.key);
    TableReader reader({{name, c.value}});
    LoadOptionSet(reader);
    int actual = name == "GAME/players" ? g_players : g_playSpeed;
    EXPECT_EQ(actual, c.expected) << name << "=" << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsRangeRules,
                         ::testing::Values(RangeCase{"GAME/players", "1", 4}, RangeCase{"GAME/players", "2", 2},
                                           RangeCase{"GAME/players", "3", 3}, RangeCase{"GAME/players", "4", 4},
                                           RangeCase{"GAME/players", "5", 4}, RangeCase{"GAME/players", "-2", 4},
                                           RangeCase{"GAME/players", "2147483647", 4},
                                           RangeCase{"GAME/players", "abc", 4},
                                           RangeCase{"SPEED/PlaySpeed:", "0", 4},
                                           RangeCase{"SPEED/PlaySpeed:", "1", 1},
                                           RangeCase{"SPEED/PlaySpeed:", "10", 10},
                                           RangeCase{"SPEED/PlaySpeed:", "11", 4},
                                           RangeCase{"SPEED/PlaySpeed:", "-2147483648", 4}));

struct PlayTimeCase {
    const char* playTime;
    const char* alwaysPlayAgain;
    int expectedPlayTime;
    bool expectedAlwaysPlayAgain;
};

class SettingsPlayTime : public SettingsLoader, public ::testing::WithParamInterface<PlayTimeCase> {};

TEST_P(SettingsPlayTime, StoredTimeLimitForcesAlwaysPlayAgain)
{
    const PlayTimeCase& c = GetParam();
    TableReader reader({{"AUTO-PLAY/PlayTime:", c.playTime}, {"AUTO-PLAY/AlwaysPlayAgain:", c.alwaysPlayAgain}});
    LoadOptionSet(reader);
    EXPECT_EQ(g_playTime, c.expectedPlayTime);
    EXPECT_EQ(g_alwaysPlayAgain, c.expectedAlwaysPlayAgain);
    EXPECT_EQ(g_alwaysPlayAgainAsLoaded, c.expectedAlwaysPlayAgain);
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPlayTime,
                         ::testing::Values(PlayTimeCase{"3", "0", 3, true}, PlayTimeCase{"0", "0", 0, true},
                                           PlayTimeCase{"5", "0", 5, true}, PlayTimeCase{"6", "0", 6, false},
                                           PlayTimeCase{"9", "0", 9, false}, PlayTimeCase{"-1", "0", -1, true},
                                           PlayTimeCase{"6", "1", 6, true}));

TEST_F(SettingsLoader, BooleansAreTrueWhenNonZeroAndTheSoundFileIsTakenAsRead)
{
    std::string longName(40000, 'w');
    TableReader reader({{"GENERAL/AlwaysHint:", "7"},
                        {"GENERAL/AlwaysOnTop:", "0"},
                        {"GAME/Bail", "-1"},
                        {"SOUND/SoundFile:", longName}});
    LoadOptionSet(reader);
    EXPECT_TRUE(g_alwaysHint);
    EXPECT_FALSE(g_alwaysOnTop);
    EXPECT_TRUE(g_bail);
    EXPECT_EQ(g_soundFile.GetLength(), 40000);
}

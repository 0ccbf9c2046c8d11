#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/CConfig.h"
#include "settings/ModulePaths.h"
#include "settings/OptionKeys.h"
#include "settings/OptionSet.h"
#include "settings/OptionsFileWriter.h"
#include "settings/ProgramOptionsValues.h"
#include "settings/SettingsLoader.h"

namespace {

// A fresh INI path in a folder of its own under the temporary folder.
class IniFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_folder = std::string(temp) + "vantrel-ini-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(m_folder.c_str(), nullptr);
        m_path = m_folder + "\\Vantrel.ini";
        DeleteFileA(m_path.c_str());
    }
    void TearDown() override
    {
        SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(m_path.c_str());
        RemoveDirectoryA(m_folder.c_str());
        ResetOptionSetToDefaults();
    }

    std::string FileText() const
    {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteFileText(const std::string& text) const
    {
        std::ofstream out(m_path, std::ios::binary);
        out << text;
    }
    bool FileExists() const { return GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::string m_folder;
    std::string m_path;
};

// The fourteen keys in the order the Program options dialog saves them.
void SaveOptionSetInSaveOrder(CConfig& config)
{
    config.WriteInt(SectionSpeed, KeyPlaySpeed, 7);
    config.WriteInt(SectionGeneral, KeyAlwaysHint, 0);
    config.WriteInt(SectionGeneral, KeyMinimizeToTray, 1);
    config.WriteInt(SectionGeneral, KeyAlwaysOnTop, 0);
    config.WriteInt(SectionAutoPlay, KeyAlwaysPlayAgain, 0);
    config.WriteInt(SectionAutoPlay, KeyPlayTime, 2);
    config.WriteInt(SectionGame, KeyFirstGroup, 1);
    config.WriteInt(SectionGame, KeyPlayers, 3);
    config.WriteInt(SectionGame, KeyCashOffer, 0);
    config.WriteInt(SectionGame, KeyUseCard, 1);
    config.WriteInt(SectionGame, KeyBail, 1);
    config.WriteInt(SectionGame, KeyContinue, 1);
    config.WriteInt(SectionSound, KeyPlaySoundOnStart, 1);
    config.WriteString(SectionSound, KeySoundFile, "sounds\\start.wav");
}

} // namespace

TEST_F(IniFile, RoundTripThroughTheProfileFunctions)
{
    CConfig writer(m_path.c_str());
    SaveOptionSetInSaveOrder(writer);

    CConfig reader(m_path.c_str());
    LoadOptionSet(reader);
    EXPECT_EQ(g_playSpeed, 7);
    EXPECT_FALSE(g_alwaysHint);
    EXPECT_TRUE(g_minimizeToTray);
    EXPECT_FALSE(g_alwaysOnTop);
    EXPECT_EQ(g_playTime, 2);
    EXPECT_TRUE(g_alwaysPlayAgain) << "a stored time limit loads with Always play again";
    EXPECT_TRUE(g_playSoundOnStart);
    EXPECT_EQ(g_soundFile, "sounds\\start.wav");
    EXPECT_TRUE(g_firstGroup);
    EXPECT_EQ(g_players, 3);
    EXPECT_FALSE(g_cashOffer);
    EXPECT_TRUE(g_useCard);
    EXPECT_TRUE(g_bail);
    EXPECT_TRUE(g_continue);
}

TEST_F(IniFile, FileWrittenFromScratchHasTheSectionsInSaveOrderAndColonKeys)
{
    CConfig config(m_path.c_str());
    SaveOptionSetInSaveOrder(config);
    std::string text = FileText();
    size_t speed = text.find("[SPEED]");
    size_t general = text.find("[GENERAL]");
    size_t autoPlay = text.find("[AUTO-PLAY]");
    size_t game = text.find("[GAME]");
    size_t sound = text.find("[SOUND]");
    ASSERT_NE(sound, std::string::npos) << text;
    EXPECT_LT(speed, general);
    EXPECT_LT(general, autoPlay);
    EXPECT_LT(autoPlay, game);
    EXPECT_LT(game, sound);
    EXPECT_NE(text.find("PlaySpeed:=7"), std::string::npos) << text;
    EXPECT_NE(text.find("PlaySoundOnStart2:=1"), std::string::npos) << text;
    EXPECT_NE(text.find("Bail=1"), std::string::npos) << text;
    EXPECT_LT(text.find("AlwaysHint:=0"), text.find("MinimizeToTray:=1"));
}

TEST_F(IniFile, MissingFileGivesDefaultsAndReadingCreatesNothing)
{
    g_players = 2;
    CConfig config(m_path.c_str());
    LoadOptionSet(config);
    EXPECT_EQ(g_players, 4);
    EXPECT_EQ(g_soundFile, "Vantrel.wav");
    EXPECT_TRUE(g_alwaysPlayAgain);
    EXPECT_FALSE(FileExists());
}

TEST_F(IniFile, EmptyFileGivesDefaults)
{
    WriteFileText("");
    CConfig config(m_path.c_str());
    LoadOptionSet(config);
    EXPECT_EQ(g_playSpeed, 4);
    EXPECT_EQ(g_playTime, 6);
    EXPECT_EQ(g_soundFile, "Vantrel.wav");
}

TEST_F(IniFile, BadNumbersFollowTheRangeRules)
{
    WriteFileText("[SPEED]\r\nPlaySpeed:=fast\r\n[GAME]\r\nplayers=99999999999999\r\n"
                  "[AUTO-PLAY]\r\nPlayTime:=-3\r\nAlwaysPlayAgain:=0\r\n");
    CConfig config(m_path.c_str());
    LoadOptionSet(config);
    EXPECT_EQ(g_playSpeed, 4);
    EXPECT_EQ(g_players, 4);
    EXPECT_EQ(g_playTime, -3);
    EXPECT_TRUE(g_alwaysPlayAgain);
}

TEST_F(IniFile, SectionAndKeyNamesAreCaseInsensitive)
{
    WriteFileText("[game]\r\nBAIL=1\r\nPlayers=2\r\n");
    CConfig config(m_path.c_str());
    LoadOptionSet(config);
    EXPECT_TRUE(g_bail);
    EXPECT_EQ(g_players, 2);
}

TEST_F(IniFile, HugeSoundFileValueIsCutAt32766Characters)
{
    WriteFileText("[SOUND]\r\nSoundFile:=" + std::string(40000, 's') + "\r\n");
    CConfig config(m_path.c_str());
    CString value = config.ReadString(SectionSound, KeySoundFile, DefaultSoundFile);
    EXPECT_EQ(value.GetLength(), 32766);
    EXPECT_EQ(value[0], 's');
}

TEST_F(IniFile, ReadOnlyFileLoads)
{
    WriteFileText("[SPEED]\r\nPlaySpeed:=2\r\n");
    SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_READONLY);
    CConfig config(m_path.c_str());
    LoadOptionSet(config);
    EXPECT_EQ(g_playSpeed, 2);
}

TEST_F(IniFile, UnwritablePathReportsFailureAndLeavesTheOptionSetAlone)
{
    // A folder where the file should be: no profile write can succeed there.
    ASSERT_TRUE(CreateDirectoryA(m_path.c_str(), nullptr));
    CConfig config(m_path.c_str());
    EXPECT_FALSE(config.WriteString(SectionSpeed, KeyPlaySpeed, "9"));
    config.WriteInt(SectionGame, KeyPlayers, 2);
    LoadOptionSet(config);
    EXPECT_EQ(g_playSpeed, 4);
    EXPECT_EQ(g_players, 4);
    RemoveDirectoryA(m_path.c_str());
}

TEST_F(IniFile, ValueIsReplacedInPlace)
{
    WriteFileText("[SPEED]\r\nPlaySpeed:=2\r\n[GAME]\r\nplayers=3\r\n");
    CConfig config(m_path.c_str());
    config.WriteInt(SectionSpeed, KeyPlaySpeed, 10);
    EXPECT_EQ(FileText().find("PlaySpeed:=10"), FileText().find("[SPEED]") + 9);
    EXPECT_EQ(config.ReadInt(SectionGame, KeyPlayers, 4), 3);
}

TEST(CConfigPath, LiesBesideTheProgram)
{
    CConfig config;
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string expected = std::string(GetModuleFolder()) + "\\Vantrel.ini";
    EXPECT_EQ(std::string(config.Path()), expected);
    EXPECT_EQ(std::string(exe).rfind('\\'), std::string(GetModuleFolder()).size());
}

TEST(CConfigPath, TooLongPathIsRefusedAndNothingIsWritten)
{
    std::string tooLong = "C:\\" + std::string(300, 'x') + "\\Vantrel.ini";
    CConfig config(tooLong.c_str());
    EXPECT_STREQ(config.Path(), "");
    EXPECT_EQ(config.ReadInt(SectionGame, KeyPlayers, 4), 4);
    EXPECT_EQ(config.ReadString(SectionSound, KeySoundFile, "Vantrel.wav"), "Vantrel.wav");
    EXPECT_FALSE(config.WriteString(SectionGame, KeyPlayers, "2"));
}

namespace {

std::vector<SavedOption> ChangedRows()
{
    ProgramOptionsValues values = DefaultProgramOptionsValues();
    values.speed = 9;
    values.playTimeSelection = 1;
    values.soundFile = "sounds\\b.wav";
    return SavedOptionRows(values, 2, true);
}

} // namespace

TEST_F(IniFile, OptionsFileIsWrittenWholeAndReloads)
{
    WriteFileText("[SPEED]\r\nPlaySpeed:=3\r\n[OTHER]\r\nkept=yes\r\n");
    ASSERT_TRUE(WriteOptionsFile(m_path.c_str(), ChangedRows()));
    EXPECT_NE(FileText().find("kept=yes"), std::string::npos);
    EXPECT_FALSE(GetFileAttributesA((m_folder + "\\Vantrel.new").c_str()) != INVALID_FILE_ATTRIBUTES);

    CConfig config(m_path.c_str());
    LoadOptionSet(config);
    EXPECT_EQ(g_playSpeed, 9);
    EXPECT_EQ(g_playTime, 1);
    EXPECT_EQ(g_players, 2);
    EXPECT_TRUE(g_continue);
    EXPECT_EQ(g_soundFile, "sounds\\b.wav");
}

TEST_F(IniFile, OptionsFileWrittenFromScratchHoldsTheKeysInOrder)
{
    ASSERT_TRUE(WriteOptionsFile(m_path.c_str(), ChangedRows()));
    std::string text = FileText();
    size_t last = 0;
    for (const char* key : {"PlaySpeed:=9", "AlwaysHint:=1", "MinimizeToTray:=0", "AlwaysOnTop:=1",
                            "AlwaysPlayAgain:=1", "PlayTime:=1", "firstgroup=0", "players=2", "cashoffer=1",
                            "usecard=0", "Bail=0", "continue=1", "PlaySoundOnStart2:=0", "SoundFile:=sounds"}) {
        size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
}

TEST_F(IniFile, ReadOnlyOptionsFileIsLeftAsItWas)
{
    const std::string before = "[SPEED]\r\nPlaySpeed:=3\r\n";
    WriteFileText(before);
    SetFileAttributesA(m_path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(WriteOptionsFile(m_path.c_str(), ChangedRows()));
    EXPECT_EQ(FileText(), before);
    EXPECT_FALSE(GetFileAttributesA((m_folder + "\\Vantrel.new").c_str()) != INVALID_FILE_ATTRIBUTES);
}

TEST_F(IniFile, UnwritableOptionsPathSavesNothing)
{
    ASSERT_TRUE(CreateDirectoryA(m_path.c_str(), nullptr));
    EXPECT_FALSE(WriteOptionsFile(m_path.c_str(), ChangedRows()));
    EXPECT_FALSE(WriteOptionsFile("", ChangedRows()));
    RemoveDirectoryA(m_path.c_str());
}

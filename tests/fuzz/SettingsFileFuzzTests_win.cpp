// The settings loader over seeded random and mutated INI files read by the platform's own
// profile functions through CConfig.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "settings/CConfig.h"
#include "settings/OptionSet.h"
#include "settings/SettingsLoader.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/OptionSetChecks.h"
#include "tests/fuzz/SeededRun.h"

namespace {

std::string& IniPath()
{
    static std::string path;
    return path;
}

std::string LoadFromFile(const uint8_t* data, size_t size)
{
    std::ofstream(IniPath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    CConfig config(IniPath().c_str());
    ResetOptionSetToDefaults();
    LoadOptionSet(config);
    std::string problems = CheckLoadedOptionSet();
    ResetOptionSetToDefaults();
    return problems;
}

} // namespace

TEST(SeededFuzzing, SettingsFileReadByTheProfileFunctionsLoadsEveryOptionInItsRange)
{
    char temp[MAX_PATH];
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    const std::string folder = std::string(temp) + "vantrel-ini-fuzz-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    IniPath() = folder + "\\Vantrel.ini";

    RunSeeded({"settings-file",
               LoadFromFile,
               SettingsSeeds(),
               {"[SPEED]\r\n", "[GAME]\r\n", "[AUTO-PLAY]\r\n", "[SOUND]\r\n", "PlaySpeed:=", "players=", "PlayTime:=",
                "AlwaysPlayAgain:=0\r\n", "SoundFile:=", "\xff\xfe", "\xef\xbb\xbf", std::string(1, '\0')},
               800});

    DeleteFileA(IniPath().c_str());
    RemoveDirectoryA(folder.c_str());
}

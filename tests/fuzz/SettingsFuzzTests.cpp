#include <gtest/gtest.h>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/SeededRun.h"

TEST(SeededFuzzing, SettingsLoaderKeepsEveryOptionInItsRange)
{
    RunSeeded({"settings",
               FuzzSettingsLoader,
               SettingsSeeds(),
               {"[SPEED]\n", "[GAME]\n", "[AUTO-PLAY]\n", "[SOUND]\n", "PlaySpeed:=", "players=", "PlayTime:=",
                "AlwaysPlayAgain:=0\n", "SoundFile:=", "\r\n", "=", "\"", "'", std::string(1, '\0'), " "},
               4000});
}

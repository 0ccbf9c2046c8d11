#include "tests/fuzz/OptionSetChecks.h"

#include <cstring>

#include "settings/OptionKeys.h"
#include "settings/OptionSet.h"

std::string CheckLoadedOptionSet()
{
    std::string problems;
    if (g_players < 2 || g_players > 4)
        problems += "players " + std::to_string(g_players) + " is outside 2..4; ";
    if (g_playSpeed < 1 || g_playSpeed > 10)
        problems += "play speed " + std::to_string(g_playSpeed) + " is outside 1..10; ";
    if (g_playTime < NoPlayTimeLimit && !g_alwaysPlayAgain)
        problems += "a time limit loaded without \"Always play again\"; ";
    if (g_soundFile.GetLength() > 32766)
        problems += "the sound file name is " + std::to_string(g_soundFile.GetLength()) + " characters long; ";
    if (std::strlen(g_soundFile.c_str()) != static_cast<size_t>(g_soundFile.GetLength()))
        problems += "the sound file name holds a NUL; ";
    return problems;
}

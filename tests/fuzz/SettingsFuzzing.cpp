#include <string>
#include <vector>

#include "settings/OptionSet.h"
#include "settings/SettingsLoader.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/IniTextReader.h"
#include "tests/fuzz/OptionSetChecks.h"

std::string FuzzSettingsLoader(const uint8_t* data, size_t size)
{
    IniTextReader reader(std::string(reinterpret_cast<const char*>(data), size));
    ResetOptionSetToDefaults();
    LoadOptionSet(reader);
    std::string problems = CheckLoadedOptionSet();
    ResetOptionSetToDefaults();
    return problems;
}

std::vector<std::string> SettingsSeeds()
{
    // A file as the options dialog writes it, one with every number out of range, and one with
    // sections and keys given twice in other cases, quoted, blank and without values.
    return {
        "[SPEED]\r\nPlaySpeed:=4\r\n[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
        "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n[GAME]\r\nfirstgroup=0\r\nplayers=4\r\n"
        "cashoffer=1\r\nusecard=0\r\nBail=0\r\ncontinue=0\r\n[SOUND]\r\nPlaySoundOnStart2:=0\r\n"
        "SoundFile:=Vantrel.wav\r\n",
        "[SPEED]\nPlaySpeed:=2147483648\n[GAME]\nplayers=-4294967294\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n"
        "PlayTime:=-99999999999999999999\n[SOUND]\nSoundFile:=\n",
        "PlaySpeed:=7\n[speed]\nplayspeed:= \"11\" \n[SPEED]\nPlaySpeed:=3\n[game]\nPLAYERS\nplayers=3\n"
        "players=1\n[Sound]\nSoundFile:='C:\\Sounds\\a.wav'\n[AUTO-PLAY\nPlayTime:=2\n",
    };
}

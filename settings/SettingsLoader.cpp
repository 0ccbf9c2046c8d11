#include "settings/SettingsLoader.h"

#include "settings/OptionKeys.h"
#include "settings/OptionReader.h"
#include "settings/OptionSet.h"

namespace {

bool ReadBool(OptionReader& reader, const char* section, const char* key, bool defaultValue)
{
    return reader.ReadInt(section, key, defaultValue ? 1 : 0) != 0;
}

} // namespace

void LoadOptionSet(OptionReader& reader)
{
    g_playSpeed = reader.ReadInt(SectionSpeed, KeyPlaySpeed, DefaultPlaySpeed);

    g_alwaysHint = ReadBool(reader, SectionGeneral, KeyAlwaysHint, DefaultAlwaysHint);
    g_minimizeToTray = ReadBool(reader, SectionGeneral, KeyMinimizeToTray, DefaultMinimizeToTray);
    g_alwaysOnTop = ReadBool(reader, SectionGeneral, KeyAlwaysOnTop, DefaultAlwaysOnTop);

    g_alwaysPlayAgain = ReadBool(reader, SectionAutoPlay, KeyAlwaysPlayAgain, DefaultAlwaysPlayAgain);
    g_playTime = reader.ReadInt(SectionAutoPlay, KeyPlayTime, NoPlayTimeLimit);

    g_playSoundOnStart = ReadBool(reader, SectionSound, KeyPlaySoundOnStart, DefaultPlaySoundOnStart);
    g_soundFile = reader.ReadString(SectionSound, KeySoundFile, DefaultSoundFile);

    g_firstGroup = ReadBool(reader, SectionGame, KeyFirstGroup, DefaultFirstGroup);
    g_players = reader.ReadInt(SectionGame, KeyPlayers, DefaultPlayers);
    if (g_players < 2 || g_players > 4)
        g_players = DefaultPlayers;

    g_cashOffer = ReadBool(reader, SectionGame, KeyCashOffer, DefaultCashOffer);
    g_useCard = ReadBool(reader, SectionGame, KeyUseCard, DefaultUseCard);
    g_bail = ReadBool(reader, SectionGame, KeyBail, DefaultBail);
    g_continue = ReadBool(reader, SectionGame, KeyContinue, DefaultContinue);

    if (g_playSpeed < 1 || g_playSpeed > 10)
        g_playSpeed = DefaultPlaySpeed;
    if (g_playTime < NoPlayTimeLimit && !g_alwaysPlayAgain)
        g_alwaysPlayAgain = true;
    g_alwaysPlayAgainAsLoaded = g_alwaysPlayAgain;
}

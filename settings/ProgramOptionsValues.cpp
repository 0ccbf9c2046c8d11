#include "settings/ProgramOptionsValues.h"

#include "settings/OptionKeys.h"
#include "settings/OptionSet.h"

namespace {

bool IsPlayersCount(int players) { return players >= 2 && players <= 4; }

CString IntText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

ProgramOptionsValues ValuesFromOptionSet()
{
    if (g_playSpeed < PlaySpeedFastest || g_playSpeed > PlaySpeedSlowest)
        g_playSpeed = DefaultPlaySpeed;

    ProgramOptionsValues values;
    values.speed = g_playSpeed;
    values.playTimeSelection = g_playTime >= 0 && g_playTime <= NoPlayTimeLimit ? g_playTime : NoPlayTimeLimit;
    values.alwaysOnTop = g_alwaysOnTop;
    values.alwaysHint = g_alwaysHint;
    values.minimizeToTray = g_minimizeToTray;
    values.alwaysPlayAgain = g_alwaysPlayAgainAsLoaded;
    values.playSoundOnStart = g_playSoundOnStart;
    values.soundFile = g_soundFile;
    values.bail = g_bail;
    values.useCard = g_useCard;
    values.cashOffer = g_cashOffer;
    values.firstGroup = g_firstGroup;
    values.players = IsPlayersCount(g_players) ? g_players : 0;
    values.continueGame = g_continue;
    return values;
}

ProgramOptionsValues DefaultProgramOptionsValues()
{
    ProgramOptionsValues values;
    values.speed = DefaultPlaySpeed;
    values.playTimeSelection = NoPlayTimeLimit;
    values.alwaysOnTop = DefaultAlwaysOnTop;
    values.alwaysHint = DefaultAlwaysHint;
    values.minimizeToTray = DefaultMinimizeToTray;
    values.alwaysPlayAgain = DefaultAlwaysPlayAgain;
    values.playSoundOnStart = DefaultPlaySoundOnStart;
    values.soundFile = DefaultSoundFile;
    values.bail = DefaultBail;
    values.useCard = DefaultUseCard;
    values.cashOffer = DefaultCashOffer;
    values.firstGroup = DefaultFirstGroup;
    values.players = DefaultPlayers;
    values.continueGame = DefaultContinue;
    return values;
}

CString SpeedLabel(int position)
{
    CString label;
    label.Format("Play Speed        %d  ", position);
    return label;
}

int PlayersAfterOk(const ProgramOptionsValues& values, int currentPlayers)
{
    return IsPlayersCount(values.players) ? values.players : currentPlayers;
}

std::vector<SavedOption> SavedOptionRows(const ProgramOptionsValues& values, int players, bool continueGame)
{
    int playTime = values.playTimeSelection < 0 ? NoPlayTimeLimit : values.playTimeSelection;
    return {
        {SectionSpeed, KeyPlaySpeed, IntText(values.speed)},
        {SectionGeneral, KeyAlwaysHint, IntText(values.alwaysHint)},
        {SectionGeneral, KeyMinimizeToTray, IntText(values.minimizeToTray)},
        {SectionGeneral, KeyAlwaysOnTop, IntText(values.alwaysOnTop)},
        {SectionAutoPlay, KeyAlwaysPlayAgain, IntText(values.alwaysPlayAgain)},
        {SectionAutoPlay, KeyPlayTime, IntText(playTime)},
        {SectionGame, KeyFirstGroup, IntText(values.firstGroup)},
        {SectionGame, KeyPlayers, IntText(players)},
        {SectionGame, KeyCashOffer, IntText(values.cashOffer)},
        {SectionGame, KeyUseCard, IntText(values.useCard)},
        {SectionGame, KeyBail, IntText(values.bail)},
        {SectionGame, KeyContinue, IntText(continueGame)},
        {SectionSound, KeyPlaySoundOnStart, IntText(values.playSoundOnStart)},
        {SectionSound, KeySoundFile, values.soundFile},
    };
}

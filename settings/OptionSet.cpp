#include "settings/OptionSet.h"

#include "settings/OptionKeys.h"

int g_playSpeed = DefaultPlaySpeed;
bool g_alwaysHint = DefaultAlwaysHint;
bool g_minimizeToTray = DefaultMinimizeToTray;
bool g_alwaysOnTop = DefaultAlwaysOnTop;
bool g_alwaysPlayAgain = DefaultAlwaysPlayAgain;
int g_playTime = NoPlayTimeLimit;
bool g_playSoundOnStart = DefaultPlaySoundOnStart;
CString g_soundFile = DefaultSoundFile;
bool g_firstGroup = DefaultFirstGroup;
int g_players = DefaultPlayers;
bool g_cashOffer = DefaultCashOffer;
bool g_useCard = DefaultUseCard;
bool g_bail = DefaultBail;
bool g_continue = DefaultContinue;
bool g_alwaysPlayAgainAsLoaded = DefaultAlwaysPlayAgain;

void ResetOptionSetToDefaults()
{
    g_playSpeed = DefaultPlaySpeed;
    g_alwaysHint = DefaultAlwaysHint;
    g_minimizeToTray = DefaultMinimizeToTray;
    g_alwaysOnTop = DefaultAlwaysOnTop;
    g_alwaysPlayAgain = DefaultAlwaysPlayAgain;
    g_playTime = NoPlayTimeLimit;
    g_playSoundOnStart = DefaultPlaySoundOnStart;
    g_soundFile = DefaultSoundFile;
    g_firstGroup = DefaultFirstGroup;
    g_players = DefaultPlayers;
    g_cashOffer = DefaultCashOffer;
    g_useCard = DefaultUseCard;
    g_bail = DefaultBail;
    g_continue = DefaultContinue;
    g_alwaysPlayAgainAsLoaded = DefaultAlwaysPlayAgain;
}

#include "settings/OptionSet.h"

#include "settings/OptionKeys.h"

int g_playSpeed = DefaultPlaySpeed;
bool g_alwaysHint = true;
bool g_minimizeToTray = false;
bool g_alwaysOnTop = true;
bool g_alwaysPlayAgain = true;
int g_playTime = NoPlayTimeLimit;
bool g_playSoundOnStart = false;
CString g_soundFile = DefaultSoundFile;
bool g_firstGroup = false;
int g_players = DefaultPlayers;
bool g_cashOffer = true;
bool g_useCard = false;
bool g_bail = false;
bool g_continue = false;

void ResetOptionSetToDefaults()
{
    g_playSpeed = DefaultPlaySpeed;
    g_alwaysHint = true;
    g_minimizeToTray = false;
    g_alwaysOnTop = true;
    g_alwaysPlayAgain = true;
    g_playTime = NoPlayTimeLimit;
    g_playSoundOnStart = false;
    g_soundFile = DefaultSoundFile;
    g_firstGroup = false;
    g_players = DefaultPlayers;
    g_cashOffer = true;
    g_useCard = false;
    g_bail = false;
    g_continue = false;
}

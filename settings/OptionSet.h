// The user's option set: process-wide, written on the user-interface thread only.
// Defaults hold from process start; the loader replaces them from the INI file.
#pragma once

#include "framework/CString.h"

extern int g_playSpeed;          // 1 fast .. 10 slow; steps are g_playSpeed x 301 ms
extern bool g_alwaysHint;
extern bool g_minimizeToTray;
extern bool g_alwaysOnTop;
extern bool g_alwaysPlayAgain;
extern int g_playTime;           // 0..5 = 1, 2, 4, 8, 16, 24 hours; 6 = no limit
extern bool g_playSoundOnStart;
extern CString g_soundFile;      // relative to the program's folder unless it has a drive
extern bool g_firstGroup;
extern int g_players;            // 2..4
extern bool g_cashOffer;
extern bool g_useCard;
extern bool g_bail;
extern bool g_continue;

// "Always play again" as the loader last read it; the play cycles change g_alwaysPlayAgain at
// run time without saving, and the Program options dialog shows the stored choice.
extern bool g_alwaysPlayAgainAsLoaded;

// Puts every option back to its process-start default.
void ResetOptionSetToDefaults();

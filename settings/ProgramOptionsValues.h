// The Program options dialog's controls as plain values: what the dialog shows when it opens,
// what "Default" puts in, and the rows that OK writes to "Vantrel.ini".
#pragma once

#include <vector>

#include "framework/CString.h"

struct ProgramOptionsValues {
    int speed = 4;             // trackbar position, 1 fast .. 10 slow
    int playTimeSelection = 6; // Play Time list index (the "PlayTime:" value); -1 when none is selected
    bool alwaysOnTop = false;
    bool alwaysHint = false;
    bool minimizeToTray = false;
    bool alwaysPlayAgain = false;
    bool playSoundOnStart = false;
    CString soundFile;
    bool bail = false;
    bool useCard = false;
    bool cashOffer = false;
    bool firstGroup = false;
    int players = 0;           // the checked Players radio button: 2, 3 or 4; 0 when none is
    bool continueGame = false; // "Continue" checked, else "New Game"
};

inline constexpr int PlaySpeedSlowest = 10;
inline constexpr int PlaySpeedFastest = 1;

// The option set as the dialog shows it. A speed outside 1..10 shows as 4 and g_playSpeed
// becomes 4 too; a play time outside 0..6 shows as "Never Stop"; "Always play again" shows the
// stored choice, not a run-time change of the play cycles; players outside 2..4 check no button.
ProgramOptionsValues ValuesFromOptionSet();

// What the "Default" button puts into the dialog.
ProgramOptionsValues DefaultProgramOptionsValues();

// The group box caption over the trackbar: "Play Speed", eight spaces, the position, two spaces.
CString SpeedLabel(int position);

// The players count OK stores: the last checked of 2, 3, 4; unchanged when none is checked.
int PlayersAfterOk(const ProgramOptionsValues& values, int currentPlayers);

struct SavedOption {
    const char* section;
    const char* key;
    CString value;
};

// The fourteen keys in the order they are written, with players and continue as OK set them.
// No play-time selection is written as the "no limit" entry.
std::vector<SavedOption> SavedOptionRows(const ProgramOptionsValues& values, int players, bool continueGame);

// The play flags: written by the control panel on the user-interface thread, read by the
// click player, the turn decision and the window search. They live here, below every reader,
// so that no subsystem has to include the panel.
#pragma once

#include <cstdint>

extern bool g_autoPlay;         // auto-play is on
extern bool g_singleMove;       // Play Hint's one-move mode
extern uint32_t g_playHintTick; // GetTickCount when Play Hint was last pressed
// The play-time limit has passed: play ends at the next game-over screen. Set by the panel's
// play-time timer, cleared when auto-play is switched on; kept apart from the "Always play
// again" option, which the options dialog may reload meanwhile.
extern bool g_playTimeExpired;

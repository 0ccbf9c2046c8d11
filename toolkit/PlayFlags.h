// The play flags: written by the control panel on the user-interface thread, read by the
// click player, the turn decision and the window search. They live here, below every reader,
// so that no subsystem has to include the panel.
#pragma once

#include <cstdint>

extern bool g_autoPlay;         // auto-play is on
extern bool g_singleMove;       // Play Hint's one-move mode
extern uint32_t g_playHintTick; // GetTickCount when Play Hint was last pressed

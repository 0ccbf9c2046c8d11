// The play flags the click player and the turn decision read. Written by the control panel
// on the user-interface thread only.
#pragma once

extern bool g_autoPlay;   // auto-play is on
extern bool g_singleMove; // Play Hint's one-move mode

// What the turn decision and the trade picks keep between calls. User-interface thread only.
#pragma once

extern bool g_selectionArmed;  // the mark count of the current board selection has been taken
extern int g_cachedMarkCount;  // engine board marks when g_selectionArmed was set
extern bool g_keepPick;        // the trade pick has handed over to the free pick
extern int g_prevPickIndex;    // index of the last freshly drawn free pick

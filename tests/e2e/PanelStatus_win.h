// Reading the control panel's status line from the screen: the text the panel paints over its
// skin has no window of its own, so the test draws the text it expects the way the panel draws it
// and compares the two pictures.
#pragma once

#include <windows.h>

// True when the panel's status line (its first text slot) shows exactly this text: the pixels the
// text's letters cover are dark on the screen, and no dark pixel lies away from them.
bool PanelStatusShows(HWND panel, const char* text);

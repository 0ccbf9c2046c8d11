// The control panel's window, set once by the panel at initialisation; the window search skips
// it. Null until then.
#pragma once

#include <windows.h>

extern HWND g_hMainWnd;

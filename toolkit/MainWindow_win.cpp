#include "toolkit/MainWindow_win.h"

HWND g_hMainWnd = nullptr;

#include "screen/GameScreen.h"

#include <windows.h>

#include "toolkit/Capture_win.h"

GameScreen::~GameScreen()
{
    if (g_screenSnapshot) {
        DeleteObject(g_screenSnapshot);
        g_screenSnapshot = nullptr;
    }
}

bool GameScreen::IsForeground() const { return IsLocated() && GetForegroundWindow() == m_gameWindow; }

void GameScreen::Activate() { SetForegroundWindow(m_gameWindow); }

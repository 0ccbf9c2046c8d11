// What the window tests of auto-play share: the program's settings and a polled wait.
#pragma once

#include <windows.h>

// The fastest speed, no hint, play stops at the game-over screen.
inline constexpr char FastAutoPlayIni[] = "[SPEED]\r\nPlaySpeed:=1\r\n[GENERAL]\r\nAlwaysHint:=0\r\nAlwaysOnTop:=0\r\n"
                                          "MinimizeToTray:=0\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=0\r\nPlayTime:=6\r\n"
                                          "[GAME]\r\nplayers=3\r\n";

inline constexpr DWORD AutoPlayPollMs = 100;

// Polls the condition until it holds or the time is up; its last value. A bound, not a measurement.
template <typename Condition> bool WaitFor(Condition condition, DWORD ms)
{
    for (DWORD waited = 0; waited < ms; waited += AutoPlayPollMs) {
        if (condition())
            return true;
        Sleep(AutoPlayPollMs);
    }
    return condition();
}

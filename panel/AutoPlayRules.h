// The auto-play decisions that read only the play state and the options: when play ends at the
// game-over screen, when a one-move run ends, and the play-time limit's hold on "Always play
// again".
#pragma once

#include <cstdint>

#include "framework/CString.h"

// Auto-play stops at the game-over screen (before anything is decided or clicked) unless
// "Always play again" is on and no play-time limit has passed.
bool StopsAtGameOver(const CString& state);

// A one-move run ends after a step that played a list, or after an empty list once 3000 ms have
// passed since the Play Hint press (unsigned milliseconds, wrapping).
inline constexpr std::uint32_t SingleMoveRetryMs = 3000;
bool SingleMoveEnds(bool listEmpty, std::uint32_t now, std::uint32_t playHintTick);

// Auto-play switched on or off with a play-time limit plays again at game over until the limit
// has passed (in memory only; the INI file is not written).
void HoldPlayAgainForPlayTime();

// The worker's point is shown or played only while the fresh reading still shows a board
// selection (region 38 or 53): the screen may have moved on while the worker ran.
bool ShowsBoardSelection(const CString& state);

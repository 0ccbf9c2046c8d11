// The auto-play decisions that read only the play state and the options: when play ends at the
// game-over screen, when a one-move run ends, the play-time limit's hold on "Always play again",
// and when a step waits for the engine's worker.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/ClickList.h"
#include "framework/CString.h"

// Auto-play stops at the game-over screen (before anything is decided or clicked), Play Hint's
// one move included, unless "Always play again" is on and no play-time limit has passed.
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

// An auto-play step's click list from `decide`, or none when the step is to wait for the
// engine's worker (timer 112, whose poll plays the worker's point only while the screen still
// shows a board selection). A worker that already runs when the step begins was started by an
// earlier decision (Show Hint, or the monitor cycle with "Always hint") for an earlier screen,
// and it may store its point at any moment until it is done: the step then does not decide at
// all, since a list decided meanwhile can name that point (code 59) and would be played as soon
// as the flag is seen clear.
std::optional<ClickList> DecideUnlessWorkerRuns(const std::function<ClickList()>& decide);

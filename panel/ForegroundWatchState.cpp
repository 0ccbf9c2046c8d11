#include "panel/ForegroundWatchState.h"

ForegroundDecision ForegroundWatchState::Look(bool gameInFront, bool buttonDown)
{
    if (gameInFront) {
        m_foundBehind = false;
        return {};
    }
    // While the user holds the button (dragging, selecting) the game is left behind.
    if (buttonDown)
        return {};
    if (m_foundBehind) {
        m_foundBehind = false;
        return {true, ForegroundLookMs};
    }
    m_foundBehind = true;
    return {false, ForegroundGraceMs};
}

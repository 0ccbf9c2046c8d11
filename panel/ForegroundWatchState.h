// The foreground watch of auto-play: when the game window has lost the foreground and the
// primary button is up, the game is brought back to the front at the second look that finds it
// behind, 3000 ms after the first; a look that finds it in front forgets the first.
#pragma once

inline constexpr unsigned ForegroundLookMs = 500;
inline constexpr unsigned ForegroundGraceMs = 3000;

struct ForegroundDecision {
    bool activate = false; // bring the game window to the front now
    unsigned nextLookMs = ForegroundLookMs;
};

class ForegroundWatchState {
public:
    ForegroundDecision Look(bool gameInFront, bool buttonDown);
    // Forgets a look that found the game behind, as when auto-play is switched on.
    void Reset() { m_foundBehind = false; }

private:
    bool m_foundBehind = false;
};

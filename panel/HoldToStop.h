// Hold-to-stop: auto-play stops when the user holds the primary button still for 3000 ms. The
// button and the pointer are sampled at the auto-play ticks only; the hold counts from the first
// tick that sees the button down, and starts again when the pointer has moved more than 15
// pixels from where the hold was last counted from.
#pragma once

#include <cstdint>

#include "framework/PixelGeometry.h"

inline constexpr std::uint32_t HoldToStopMs = 3000;
inline constexpr float HoldStillDistance = 15.0f;

class HoldToStop {
public:
    // One tick's sample: now (milliseconds, wrapping), whether the primary button is down while
    // auto-play is on, and the pointer. True when the button has been held still for the whole
    // time; the caller then stops unless the pointer is on the AutoPlay button.
    bool Sample(std::uint32_t now, bool held, const PixelPoint& cursor);

    // Forgets any hold, as when auto-play is switched on.
    void Reset() { m_holding = false; }

private:
    bool m_holding = false;
    std::uint32_t m_startTick = 0;
    PixelPoint m_lastPoint;
};

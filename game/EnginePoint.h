// The engine point and the worker's busy flag: the only variables shared between the engine
// worker and the user-interface thread. The worker stores the point, then clears the flag with
// release; a reader that loads the flag clear with acquire and then loads the point sees the
// worker's point. The point is one atomic value, so x and y always come from the same write.
#pragma once

#include <atomic>

#include "framework/PixelGeometry.h"

// Game-window coordinates (pixels from the window's outer top-left corner); (-1, -1) for none.
extern std::atomic<PixelPoint> g_enginePoint;
static_assert(std::atomic<PixelPoint>::is_always_lock_free, "the engine point must be one lock-free value");
// Set from just before a worker starts until that worker has stored its point.
extern std::atomic<bool> g_workerBusy;

inline constexpr PixelPoint NoEnginePoint{-1, -1};

inline bool IsValidEnginePoint(const PixelPoint& point)
{
    return point.x >= 0 && point.y >= 0;
}

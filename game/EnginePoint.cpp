#include "game/EnginePoint.h"

std::atomic<PixelPoint> g_enginePoint{NoEnginePoint};
std::atomic<bool> g_workerBusy{false};

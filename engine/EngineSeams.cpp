#include "engine/EngineSeams.h"

#include <cstdlib>

EngineSeams g_engineSeams = {ClockSeconds, DrawAfterSeeding, StartWorkerThread};

std::time_t ClockSeconds()
{
    return std::time(nullptr);
}

int DrawAfterSeeding(std::time_t seconds)
{
    std::srand(static_cast<unsigned>(seconds));
    return std::rand();
}

int SeedAndDraw()
{
    return g_engineSeams.drawAfterSeeding(g_engineSeams.clockSeconds());
}

#include "engine/EngineSeams.h"

#include "engine/ThreadRandom.h"

EngineSeams g_engineSeams = {ClockSeconds, DrawAfterSeeding, StartWorkerThread};

std::time_t ClockSeconds()
{
    return std::time(nullptr);
}

int DrawAfterSeeding(std::time_t seconds)
{
    SeedThreadRandom(static_cast<unsigned>(seconds));
    return NextThreadRandom();
}

int SeedAndDraw()
{
    return g_engineSeams.drawAfterSeeding(g_engineSeams.clockSeconds());
}

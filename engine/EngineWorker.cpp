#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "game/EnginePoint.h"

void Engine::StartWorker()
{
    RememberEvaluatedCopies();
    g_enginePoint.store(NoEnginePoint, std::memory_order_release);
    g_workerBusy.store(true, std::memory_order_release);
    if (!g_engineSeams.startWorker(*this))
        g_workerBusy.store(false, std::memory_order_release);
}

unsigned ENGINE_THREAD_CALL Engine::WorkerThreadProc(void*)
{
    g_enginePoint.store(PickRandomBoardMark(), std::memory_order_release);
    g_workerBusy.store(false, std::memory_order_release);
    return 0;
}

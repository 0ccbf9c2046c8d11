#include "engine/Engine.h"
#include "engine/EnginePoint.h"
#include "engine/EngineSeams.h"

std::atomic<PixelPoint> g_enginePoint{NoEnginePoint};
std::atomic<bool> g_workerBusy{false};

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

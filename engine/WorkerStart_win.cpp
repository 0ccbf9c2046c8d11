// The worker runs on a thread of the C runtime; it is never waited for, so its handle is
// closed as soon as it started.
#include <windows.h>

#include <process.h>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"

bool StartWorkerThread(Engine& engine)
{
    const uintptr_t handle = _beginthreadex(nullptr, 0, Engine::WorkerThreadProc, &engine, 0, nullptr);
    if (handle == 0 || handle == static_cast<uintptr_t>(-1))
        return false;
    CloseHandle(reinterpret_cast<HANDLE>(handle));
    return true;
}

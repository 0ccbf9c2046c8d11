// Off Windows the worker runs on a detached std::thread, so the sanitizer builds run the same
// worker logic as the program.
#include <system_error>
#include <thread>

#include "engine/Engine.h"
#include "engine/EngineSeams.h"

bool StartWorkerThread(Engine& engine)
{
    try {
        std::thread(Engine::WorkerThreadProc, &engine).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

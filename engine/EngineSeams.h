// The engine's three replaceable seams. The program uses the defaults; tests replace them to
// fix the clock and the draw and to decide how (and whether) the worker runs.
#pragma once

#include <ctime>

class Engine;

struct EngineSeams {
    // The current time in whole seconds.
    std::time_t (*clockSeconds)();
    // Seeds the calling thread's random generator with the given seconds and returns its first
    // value (0..32767).
    int (*drawAfterSeeding)(std::time_t seconds);
    // Starts Engine::WorkerThreadProc on a thread of its own with the engine as argument;
    // false when the thread could not be started.
    bool (*startWorker)(Engine& engine);
};

extern EngineSeams g_engineSeams;

// The defaults: time(), seed-then-draw on the calling thread's generator, and a real thread.
std::time_t ClockSeconds();
int DrawAfterSeeding(std::time_t seconds);
bool StartWorkerThread(Engine& engine);

// Seeds with the clock and draws, as every random pick does right before it draws.
int SeedAndDraw();

// Engine: the game engine's operations. It has no data of its own; it works on the street
// and board-mark copies and the process-wide engine variables.
#pragma once

#include "engine/ClickList.h"
#include "framework/CString.h"
#include "framework/PixelGeometry.h"
#include "game/StreetTables.h"

// The calling convention the runtime's thread start wants for a thread's entry.
#ifdef _WIN32
#define ENGINE_THREAD_CALL __stdcall
#else
#define ENGINE_THREAD_CALL
#endif

class Engine {
public:
    Engine() = default;
    virtual ~Engine() = default;

    // The click list of the next move for a 60-character state string: one code or none.
    // User-interface thread only. Callers that see g_workerBusy set right after the call wait
    // for it to clear and then click g_enginePoint as code 59.
    ClickList DecideClicks(CString state);

    static bool StreetsChanged(const StreetList& a, const StreetList& b);
    static bool BoardMarksChanged(const BoardMarkList& a, const BoardMarkList& b);

    // Queries over g_engineStreets. A list shorter than 22 streets is read only as far as it
    // goes: missing streets count as nobody's and unmarked.
    static bool IsSplitWithPlayer(int player);
    static bool IsOfferSafe();
    static int CountUserGroups();
    static int CountUserMarked();
    static int CountPartnerMarked();

    // A random board mark while a board selection is shown, (-1, -1) for none.
    static PixelPoint PickRandomBoardMark();

    // Trade dialog: the click point of the next card to click while the engine builds or
    // trims an offer, (-1, -1) when the offer needs no further click.
    static PixelPoint PickTradeStreet();
    // The click point of a random user card that is free to add to the offer, (-1, -1) for none.
    static PixelPoint PickFreeTradeStreet();

    // The worker's entry: stores a random board mark as the engine point, then clears
    // g_workerBusy. The argument (the engine) is not used.
    static unsigned ENGINE_THREAD_CALL WorkerThreadProc(void* engine);

private:
    // Remembers the evaluated copies, clears the engine point, sets g_workerBusy and starts
    // the worker; a failed start clears g_workerBusy again.
    void StartWorker();
};

// The engine copies differ from the last-evaluated ones: state text, board-mark count, or
// street count and marked flags.
bool EngineInputsChanged();

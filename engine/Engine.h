// Engine: the game engine's operations. It has no data of its own; it works on the street
// and board-mark copies and the process-wide engine variables.
#pragma once

#include "engine/StreetTables.h"
#include "framework/PixelGeometry.h"

class Engine {
public:
    Engine() = default;
    virtual ~Engine() = default;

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
};

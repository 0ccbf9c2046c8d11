// The street table and board-mark list, each held three times: live (written by the screen
// reader), engine (the engine's copy, written only while no worker runs) and last evaluated
// (remembered when a worker starts). All are touched by the user-interface thread; the worker
// reads the engine copies only.
#pragma once

#include <vector>

#include "framework/CString.h"
#include "game/Property.h"

using StreetList = std::vector<property>;
using BoardMarkList = std::vector<propHi>;

inline constexpr int StreetCount = 22;
inline constexpr int ColourGroupCount = 8;

struct ColourGroup {
    int first; // position of the group's first street
    int size;
};
// Eight colour groups of consecutive streets: 2, 3, 3, 3, 3, 3, 3, 2.
extern const ColourGroup g_colourGroups[ColourGroupCount];

extern StreetList g_liveStreets;
extern StreetList g_engineStreets;
extern StreetList g_lastStreets;
extern BoardMarkList g_liveBoardMarks;
extern BoardMarkList g_engineBoardMarks;
extern BoardMarkList g_lastBoardMarks;
extern CString g_engineState;
extern CString g_lastState;

void CopyStreets(const StreetList& source, StreetList& target);
void CopyBoardMarks(const BoardMarkList& source, BoardMarkList& target);

// Engine copies := the state handed in and the live lists.
void TakeEngineCopies(const CString& state);
// Last-evaluated copies := the engine copies.
void RememberEvaluatedCopies();

#include "game/StreetTables.h"

const ColourGroup g_colourGroups[ColourGroupCount] = {
    {0, 2}, {2, 3}, {5, 3}, {8, 3}, {11, 3}, {14, 3}, {17, 3}, {20, 2},
};

StreetList g_liveStreets;
StreetList g_engineStreets;
StreetList g_lastStreets;
BoardMarkList g_liveBoardMarks;
BoardMarkList g_engineBoardMarks;
BoardMarkList g_lastBoardMarks;
CString g_engineState;
CString g_lastState;

void CopyStreets(const StreetList& source, StreetList& target)
{
    target = source;
}

void CopyBoardMarks(const BoardMarkList& source, BoardMarkList& target)
{
    target = source;
}

void TakeEngineCopies(const CString& state)
{
    g_engineState = state;
    CopyBoardMarks(g_liveBoardMarks, g_engineBoardMarks);
    CopyStreets(g_liveStreets, g_engineStreets);
}

void RememberEvaluatedCopies()
{
    g_lastState = g_engineState;
    CopyBoardMarks(g_engineBoardMarks, g_lastBoardMarks);
    CopyStreets(g_engineStreets, g_lastStreets);
}

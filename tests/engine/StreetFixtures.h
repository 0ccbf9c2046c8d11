// Street tables for engine tests, written as one owner digit per street in board order,
// groups separated by spaces: "11 000 000 000 000 000 000 00". An upper-case M after a digit
// marks that street.
#pragma once

#include <cctype>

#include "framework/PixelGeometry.h"
#include "game/StreetTables.h"

inline StreetList MakeStreets(const char* owners)
{
    StreetList streets;
    for (const char* p = owners; *p; ++p) {
        if (std::isdigit(static_cast<unsigned char>(*p))) {
            property street;
            street.owner = *p - '0';
            streets.push_back(street);
        } else if (*p == 'M' && !streets.empty()) {
            streets.back().marked = true;
        }
    }
    return streets;
}

// Where a test table's street i is clicked in the trade dialog: distinct for every position.
inline PixelPoint ClickPointOf(int position)
{
    return PixelPoint{100 + 10 * position, 300 + position};
}

// MakeStreets with every street's click point set to ClickPointOf its position.
inline StreetList MakeTradeStreets(const char* owners)
{
    StreetList streets = MakeStreets(owners);
    for (size_t i = 0; i < streets.size(); ++i) {
        const PixelPoint point = ClickPointOf(static_cast<int>(i));
        streets[i].clickX = point.x;
        streets[i].clickY = point.y;
    }
    return streets;
}

// Empties the three street lists, board-mark lists and state strings.
inline void ClearEngineCopies()
{
    for (StreetList* list : {&g_liveStreets, &g_engineStreets, &g_lastStreets})
        list->clear();
    for (BoardMarkList* list : {&g_liveBoardMarks, &g_engineBoardMarks, &g_lastBoardMarks})
        list->clear();
    g_engineState.Empty();
    g_lastState.Empty();
}

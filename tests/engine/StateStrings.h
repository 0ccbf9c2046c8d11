// State strings for engine tests: 60 characters, 'X' at the regions shown, '.' elsewhere.
#pragma once

#include <vector>

#include "framework/CString.h"
#include "game/RegionIndex.h"

inline CString StateShowing(const std::vector<int>& regions)
{
    CString state('.', RegionCount);
    for (int region : regions)
        state.SetAt(region, 'X');
    return state;
}

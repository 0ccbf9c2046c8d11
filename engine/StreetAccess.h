// Reading g_engineStreets by position without reading past a shorter list: a missing street
// is nobody's and unmarked. Used by the engine's queries and picks.
#pragma once

#include <cstddef>

#include "game/StreetTables.h"

inline constexpr int OwnerUser = 1;
inline constexpr int OwnerPartner = 2;

// The street at position i of the engine's table, or nullptr past a shorter list.
inline const property* EngineStreet(int i)
{
    return i >= 0 && i < static_cast<int>(g_engineStreets.size()) ? &g_engineStreets[static_cast<std::size_t>(i)]
                                                                   : nullptr;
}

inline int OwnerAt(int i)
{
    const property* street = EngineStreet(i);
    return street ? street->owner : 0;
}

inline bool MarkedAt(int i)
{
    const property* street = EngineStreet(i);
    return street && street->marked;
}

// Questions about one colour group of g_engineStreets, read as StreetAccess reads them: a
// street past a shorter list is nobody's and unmarked. Used by the engine's queries and picks.
#pragma once

#include "engine/StreetAccess.h"
#include "game/StreetTables.h"

// Every street of the group is the user's or `player`'s, with at least one of each.
inline bool IsGroupSplitWith(const ColourGroup& group, int player)
{
    int user = 0;
    int other = 0;
    for (int i = group.first; i < group.first + group.size; ++i) {
        const int owner = OwnerAt(i);
        user += owner == OwnerUser;
        other += owner == player;
    }
    return user >= 1 && other >= 1 && user + other == group.size;
}

// Whether every street of the group but the one at `except` belongs to `owner`.
inline bool OthersAllOwnedBy(const ColourGroup& group, int except, int owner)
{
    for (int i = group.first; i < group.first + group.size; ++i) {
        if (i != except && OwnerAt(i) != owner)
            return false;
    }
    return true;
}

inline bool AllOwnedBy(const ColourGroup& group, int owner)
{
    return OthersAllOwnedBy(group, -1, owner);
}

// Position of the group's first marked street, -1 for none.
inline int FirstMarked(const ColourGroup& group)
{
    for (int i = group.first; i < group.first + group.size; ++i) {
        if (MarkedAt(i))
            return i;
    }
    return -1;
}

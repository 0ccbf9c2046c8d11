#include "engine/Engine.h"
#include "engine/GroupAccess.h"

namespace {

int CountMarkedOwnedBy(int owner)
{
    int count = 0;
    for (const property& street : g_engineStreets) {
        if (street.owner == owner && street.marked)
            ++count;
    }
    return count;
}

} // namespace

bool Engine::StreetsChanged(const StreetList& a, const StreetList& b)
{
    if (a.size() != b.size())
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].marked != b[i].marked)
            return true;
    }
    return false;
}

bool Engine::BoardMarksChanged(const BoardMarkList& a, const BoardMarkList& b)
{
    return a.size() != b.size();
}

bool EngineInputsChanged()
{
    return g_engineState != g_lastState || Engine::BoardMarksChanged(g_engineBoardMarks, g_lastBoardMarks) ||
           Engine::StreetsChanged(g_engineStreets, g_lastStreets);
}

bool Engine::IsSplitWithPlayer(int player)
{
    int splitGroups = 0;
    for (const ColourGroup& group : g_colourGroups)
        splitGroups += IsGroupSplitWith(group, player);
    return splitGroups >= 2;
}

// An offer is unsafe when a marked user card is the only one of its group the partner lacks.
bool Engine::IsOfferSafe()
{
    for (const ColourGroup& group : g_colourGroups) {
        for (int i = group.first; i < group.first + group.size; ++i) {
            if (MarkedAt(i) && OwnerAt(i) == OwnerUser && OthersAllOwnedBy(group, i, OwnerPartner))
                return false;
        }
    }
    return true;
}

int Engine::CountUserGroups()
{
    int groups = 0;
    for (const ColourGroup& group : g_colourGroups)
        groups += AllOwnedBy(group, OwnerUser);
    return groups;
}

int Engine::CountUserMarked()
{
    return CountMarkedOwnedBy(OwnerUser);
}

int Engine::CountPartnerMarked()
{
    return CountMarkedOwnedBy(OwnerPartner);
}

#include "engine/Engine.h"
#include "engine/StreetAccess.h"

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

bool Engine::IsSplitWithPlayer(int player)
{
    int splitGroups = 0;
    for (const ColourGroup& group : g_colourGroups) {
        int user = 0;
        int other = 0;
        for (int i = group.first; i < group.first + group.size; ++i) {
            int owner = OwnerAt(i);
            user += owner == OwnerUser;
            other += owner == player;
        }
        if (user >= 1 && other >= 1 && user + other == group.size)
            ++splitGroups;
    }
    return splitGroups >= 2;
}

bool Engine::IsOfferSafe()
{
    for (const ColourGroup& group : g_colourGroups) {
        for (int i = group.first; i < group.first + group.size; ++i) {
            const property* street = EngineStreet(i);
            if (!street || !street->marked || street->owner != OwnerUser)
                continue;
            bool restIsPartners = true;
            for (int j = group.first; j < group.first + group.size; ++j) {
                if (j != i && OwnerAt(j) != OwnerPartner)
                    restIsPartners = false;
            }
            if (restIsPartners)
                return false;
        }
    }
    return true;
}

int Engine::CountUserGroups()
{
    int groups = 0;
    for (const ColourGroup& group : g_colourGroups) {
        bool all = true;
        for (int i = group.first; i < group.first + group.size; ++i)
            all = all && OwnerAt(i) == OwnerUser;
        groups += all;
    }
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

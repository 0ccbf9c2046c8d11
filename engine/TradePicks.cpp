// The trade picks read the street table as the trade dialog shows it: owner 1 is a card on
// the user's side, 2 a card on the partner's side, marked a selected card; clicking a card's
// click point toggles its mark.
#include <cstddef>
#include <vector>

#include "engine/DecisionState.h"
#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "engine/GroupAccess.h"
#include "game/EnginePoint.h"

bool g_keepPick = false;
int g_prevPickIndex = 0;

namespace {

PixelPoint ClickPointAt(int i)
{
    const property* street = EngineStreet(i);
    return street ? PixelPoint{street->clickX, street->clickY} : NoEnginePoint;
}

// Position of the group's first card with the given owner and mark, -1 for none.
int FirstCard(const ColourGroup& group, int owner, bool marked)
{
    for (int i = group.first; i < group.first + group.size; ++i) {
        if (OwnerAt(i) == owner && MarkedAt(i) == marked)
            return i;
    }
    return -1;
}

// The card that moves the group towards completion for `taker`: first an unmarked card of the
// giver, else a marked card of the taker's own; -1 when the group needs no click.
int CardToComplete(const ColourGroup& group, int taker)
{
    const int giver = taker == OwnerUser ? OwnerPartner : OwnerUser;
    const int asked = FirstCard(group, giver, false);
    return asked >= 0 ? asked : FirstCard(group, taker, true);
}

std::vector<PixelPoint> FreeTradeCandidates()
{
    std::vector<PixelPoint> candidates;
    for (const ColourGroup& group : g_colourGroups) {
        if (FirstMarked(group) >= 0)
            continue;
        for (int i = group.first; i < group.first + group.size; ++i) {
            if (OwnerAt(i) == OwnerUser && !OthersAllOwnedBy(group, i, OwnerUser) &&
                !OthersAllOwnedBy(group, i, OwnerPartner))
                candidates.push_back(ClickPointAt(i));
        }
    }
    return candidates;
}

} // namespace

PixelPoint Engine::PickTradeStreet()
{
    if (!g_keepPick) {
        bool firstSplitDone = false;
        bool secondSplitDone = false;
        for (const ColourGroup& group : g_colourGroups) {
            if (secondSplitDone || !IsGroupSplitWith(group, OwnerPartner)) {
                // Marks outside the two traded groups are taken back one at a time.
                const int marked = FirstMarked(group);
                if (marked >= 0)
                    return ClickPointAt(marked);
                continue;
            }
            // The first split group is completed for the user, the second for the partner.
            const int card = CardToComplete(group, firstSplitDone ? OwnerPartner : OwnerUser);
            if (card >= 0)
                return ClickPointAt(card);
            if (firstSplitDone)
                secondSplitDone = true;
            else
                firstSplitDone = true;
        }
        if (!secondSplitDone)
            return NoEnginePoint;
    }
    // The user gives fewer cards than it asks for: add a free card of its own.
    if (CountUserMarked() >= CountPartnerMarked())
        return NoEnginePoint;
    const PixelPoint pick = PickFreeTradeStreet();
    g_keepPick = true;
    return pick;
}

PixelPoint Engine::PickFreeTradeStreet()
{
    const std::vector<PixelPoint> candidates = FreeTradeCandidates();
    if (candidates.empty())
        return NoEnginePoint;
    const int count = static_cast<int>(candidates.size());
    // A kept index from a longer candidate list is drawn afresh rather than read past the list.
    if (!g_keepPick || g_prevPickIndex < 0 || g_prevPickIndex >= count)
        g_prevPickIndex = static_cast<int>(static_cast<unsigned>(SeedAndDraw()) % static_cast<unsigned>(count));
    return candidates[static_cast<std::size_t>(g_prevPickIndex)];
}

// The turn decision: thirteen rules in a fixed order of priority; the first that yields a click
// ends the decision. Rules read the state string handed in; their queries read the engine copies.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/DecisionState.h"
#include "engine/Engine.h"
#include "engine/EngineSeams.h"
#include "game/EnginePoint.h"
#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "settings/OptionSet.h"
#include "toolkit/PlayFlags.h"

bool g_selectionArmed = false;
int g_cachedMarkCount = 0;

namespace {

constexpr int PassOn = -1;
constexpr int HighestBid = 400;

struct Turn {
    const CString& state;

    bool Shown(int region) const { return state[region] == 'X'; }
    bool AnyShown(std::initializer_list<int> regions) const
    {
        for (int region : regions) {
            if (Shown(region))
                return true;
        }
        return false;
    }
    bool PlayerPanelShown() const { return AnyShown({RegionPlayer1Panel, RegionPlayer1PanelAlt}); }
};

// Rules 9 and 12 set the engine point on this thread. The last-evaluated state is emptied as a
// dismiss does, so a later screen whose inputs match the last worker start cannot offer this
// point as the worker's.
int OfferEnginePoint(const PixelPoint& point)
{
    g_enginePoint.store(point, std::memory_order_release);
    g_lastState.Empty();
    return IsValidEnginePoint(point) ? RegionEnginePoint : PassOn;
}

int Dismiss(const Turn& turn)
{
    for (int region = RegionDismissCorner; region <= RegionPlayAgain; ++region) {
        if (turn.Shown(region)) {
            g_lastState.Empty(); // the next decision sees changed inputs
            return region;
        }
    }
    if (!turn.Shown(RegionTradeDialog))
        g_keepPick = false;
    return PassOn;
}

int StartScreen(const Turn& turn)
{
    if (!turn.Shown(RegionNewGame))
        return PassOn;
    return g_continue && turn.Shown(RegionContinue) ? RegionContinue : RegionNewGame;
}

int Players(const Turn& turn)
{
    if (turn.Shown(RegionPlayers) && (g_players == 4 || (g_players == 3 && !turn.Shown(RegionThirdPlayer))))
        return RegionPlayers;
    return PassOn;
}

int Play(const Turn& turn)
{
    return turn.Shown(RegionPlay) ? RegionPlay : PassOn;
}

int AutoPlayOnly(const Turn& turn)
{
    return g_autoPlay && turn.Shown(RegionAutoPlayOnly) ? RegionAutoPlayOnly : PassOn;
}

int Jail(const Turn& turn)
{
    if (!turn.Shown(RegionJail))
        return PassOn;
    if (turn.Shown(RegionUseCard) && g_useCard)
        return RegionUseCard;
    if (g_bail && turn.Shown(RegionBail))
        return RegionBail;
    return RegionJail;
}

int WidePrompt(const Turn& turn)
{
    if (!turn.Shown(RegionWideButton))
        return PassOn;
    g_selectionArmed = false;
    if (turn.Shown(RegionBar3) && !g_bar3SelectEmpty)
        return RegionBar3;
    return turn.Shown(RegionBar2) ? RegionBar2 : RegionWideButton;
}

int TurnPrompt(const Turn& turn)
{
    if (!turn.Shown(RegionTurnButton))
        return PassOn;
    if (turn.Shown(RegionBar1) && !g_bar1SelectEmpty)
        return RegionBar1;
    if (turn.Shown(RegionBar4) && !g_bar4SelectEmpty)
        return RegionBar4;
    if (g_tradeDialogSeen)
        return RegionTurnButton;
    if (!Engine::IsSplitWithPlayer(2) && !Engine::IsSplitWithPlayer(3) && !Engine::IsSplitWithPlayer(4))
        return RegionTurnButton;
    const int r = SeedAndDraw();
    // With a complete group, auto-play ends the turn on odd draws instead of always trading.
    if (Engine::CountUserGroups() >= 1 && r % 2 == 1 && g_autoPlay)
        return RegionTurnButton;
    return RegionBarTrade;
}

int TradePartner(const Turn& turn)
{
    if (!turn.Shown(RegionTradePartner))
        return PassOn;
    std::vector<PixelPoint> partners;
    for (int player = 2; player <= 4; ++player) {
        if (Engine::IsSplitWithPlayer(player))
            partners.push_back(g_playerClickPoints[player - 2]);
    }
    if (partners.empty())
        return RegionTradePartner;
    const unsigned i = static_cast<unsigned>(SeedAndDraw()) % static_cast<unsigned>(partners.size());
    const int code = OfferEnginePoint(partners[i]);
    return code != PassOn ? code : RegionTradePartner;
}

int BoardSelection(const Turn& turn)
{
    const int marks = static_cast<int>(g_engineBoardMarks.size());
    const bool doneShown = turn.Shown(RegionSelectDone);
    if (!turn.AnyShown({RegionBar3Select, RegionBoardSelect}))
        return doneShown && marks == 0 ? RegionSelectDone : PassOn;
    if (!g_selectionArmed) {
        g_selectionArmed = true;
        g_cachedMarkCount = marks;
    }
    if (!turn.PlayerPanelShown())
        return doneShown && (marks != g_cachedMarkCount || marks == 0) ? RegionSelectDone : PassOn;
    return doneShown && (g_markClickFlag >= 0 || marks == 0) ? RegionSelectDone : PassOn;
}

int Auction(const Turn& turn)
{
    if (!turn.Shown(RegionAuction))
        return PassOn;
    const std::int64_t bid = g_auctionBid;
    if (turn.Shown(RegionAuctionBid) && bid < 2 * static_cast<std::int64_t>(g_auctionPrice) && bid < HighestBid)
        return RegionAuctionBid;
    return turn.Shown(RegionAuctionPass) ? RegionAuctionPass : PassOn;
}

int TradeDialog(const Turn& turn)
{
    if (!turn.Shown(RegionTradeDialog))
        return PassOn;
    if (Engine::IsSplitWithPlayer(2)) {
        if (!turn.PlayerPanelShown() && turn.Shown(RegionTradeTop))
            return RegionTradeTop;
        if (turn.PlayerPanelShown() && turn.Shown(RegionTradeTop) && turn.Shown(RegionTradeBottomB))
            return RegionTradeBottomB;
        if (turn.AnyShown({RegionTradeBottomB, RegionCashOffer, RegionTradeBottomA, RegionTradeMiddleA})) {
            if (OfferEnginePoint(Engine::PickTradeStreet()) == RegionEnginePoint)
                return RegionEnginePoint;
            if (turn.Shown(RegionTradeMiddleA))
                return RegionTradeMiddleA;
        }
    }
    if (g_cashOffer && Engine::IsOfferSafe() && Engine::CountUserGroups() >= 1 && turn.Shown(RegionCashOffer))
        return RegionCashOffer;
    if (turn.Shown(RegionTradeBottomB))
        return RegionTradeBottomB;
    return turn.Shown(RegionTradeBottomA) ? RegionTradeBottomA : PassOn;
}

using Rule = int (*)(const Turn&);

// Rules 1 to 12 in their order; rule 13, the worker, is the decision's own last step.
constexpr Rule Rules[] = {
    Dismiss,    StartScreen, Players,      Play,           AutoPlayOnly, Jail,
    WidePrompt, TurnPrompt,  TradePartner, BoardSelection, Auction,      TradeDialog,
};

} // namespace

ClickList Engine::DecideClicks(CString state)
{
    // The busy flag is read once: a worker that finishes during this decision must not let it
    // start a new worker on engine copies that were not refreshed.
    const bool workerBusy = g_workerBusy.load(std::memory_order_acquire);
    if (!workerBusy)
        TakeEngineCopies(state);
    const bool changed = EngineInputsChanged();

    const Turn turn{state};
    for (Rule rule : Rules) {
        const int code = rule(turn);
        if (code != PassOn)
            return ClickList{code};
    }

    if (!workerBusy && changed)
        StartWorker();
    if (IsValidEnginePoint(g_enginePoint.load(std::memory_order_acquire)))
        return ClickList{RegionEnginePoint};
    return ClickList{};
}

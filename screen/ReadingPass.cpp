// The reading pass once the game is located: the 43 region tests into the live state string, the
// auction numbers, the board scan and its flags, the trade flags and layouts, the capture picture,
// the street owners and the region snapshots. Everything is read from the snapshot picture of the
// search that located the game.
#include "game/ReaderSignals.h"
#include "game/StreetTables.h"
#include "screen/CaptureRects.h"
#include "screen/GameScreen.h"
#include "screen/RegionTable.h"

namespace {

bool Shows(const CString& state, int region) { return state.GetAt(region) == 'X'; }

// Kept for the rest of the process once the first located pass made it.
CString& LiveState()
{
    static CString live = g_emptyState.GetLength() == RegionCount ? g_emptyState : CString('.', RegionCount);
    return live;
}

} // namespace

PixelRect GameScreen::AtAnchor(const PixelRect& offsets) const
{
    return {m_anchorX + offsets.left, m_anchorY + offsets.top, m_anchorX + offsets.right, m_anchorY + offsets.bottom};
}

CString GameScreen::ReadLocatedScreen(bool primaryButtonDown)
{
    CString& live = LiveState();
    if (primaryButtonDown)
        return live;

    for (int region : RegionTestOrder) {
        live.SetAt(region, TestRegion(region));
        if (region == RegionTurnReset && Shows(live, RegionTurnButton))
            live.SetAt(RegionTurnReset, '.');
    }

    if (Shows(live, RegionAuction)) {
        const int price = ReadAuctionPrice();
        if (price > 0)
            g_auctionPrice = price;
        const int bid = ReadAuctionBid();
        if (bid > 0)
            g_auctionBid = bid;
    } else {
        // A new auction whose first reads fail must not decide on the last auction's numbers.
        g_auctionPrice = 0;
        g_auctionBid = 0;
    }

    if (Shows(live, RegionSelectDone) || Shows(live, RegionBoardSelect)) {
        UpdateCaptureBitmap(AtAnchor(BoardCaptureRect));
        ScanBoardMarks(live);
        const bool none = g_liveBoardMarks.empty();
        if (Shows(live, RegionBar3Select) && none)
            g_bar3SelectEmpty = true;
        else if (!none)
            g_bar3SelectEmpty = false;
        if (Shows(live, RegionBar4Select) && none)
            g_bar4SelectEmpty = true;
        if (Shows(live, RegionBar1Select) && none)
            g_bar1SelectEmpty = true;
    } else {
        g_liveBoardMarks.clear();
    }

    if (Shows(live, RegionTurnReset)) {
        g_bar3SelectEmpty = false;
        g_bar4SelectEmpty = false;
        g_bar1SelectEmpty = false;
        g_tradeDialogSeen = false;
    }

    if (Shows(live, RegionTradeDialog)) {
        g_tradeDialogSeen = true;
        g_tradeLayout = true;
        LayoutStreetCells(live, 0, true);
        UpdateCaptureBitmap(AtAnchor(TradeDialogCaptureRect));
    }
    if (Shows(live, RegionTradePartner))
        UpdateCaptureBitmap(AtAnchor(TradePartnerCaptureRect));
    if (g_tradeLayout && !Shows(live, RegionTradeDialog)) {
        g_tradeLayout = false;
        LayoutStreetCells(live, 0, true);
    }

    ReadStreetOwners(live);
    CaptureRegionSnapshots(live);
    return live;
}

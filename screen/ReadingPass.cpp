// The reading pass once the game is located: the 43 region tests into the live state string, the
// auction numbers, the board scan and its flags, the trade flags and layouts, the capture picture,
// the street owners and the region snapshots. Everything is read from the snapshot picture of the
// search that located the game.
#include "engine/StreetTables.h"
#include "screen/CaptureRects.h"
#include "screen/GameScreen.h"
#include "screen/ReaderSignals.h"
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

char GameScreen::RunRegionTest(int region)
{
    switch (region) {
    case 13:
        return TestRegion13();
    case 14:
        return TestRegion14();
    case 15:
        return TestRegion15();
    case 16:
        return TestRegion16();
    case 17:
        return TestRegion17();
    case 19:
        return TestRegion19();
    case 20:
        return TestRegion20();
    case 21:
        return TestRegion21();
    case 22:
        return TestRegion22();
    case 23:
        return TestRegion23();
    case 24:
        return TestRegion24();
    case 25:
        return TestRegion25();
    case 26:
        return TestRegion26();
    case 27:
        return TestRegion27();
    case 28:
        return TestRegion28();
    case 29:
        return TestRegion29();
    case 30:
        return TestRegion30();
    case 31:
        return TestRegion31();
    case 32:
        return TestRegion32();
    case 33:
        return TestRegion33();
    case 34:
        return TestRegion34();
    case 35:
        return TestRegion35();
    case 36:
        return TestRegion36();
    case 37:
        return TestRegion37();
    case 38:
        return TestRegion38();
    case 39:
        return TestRegion39();
    case 40:
        return TestRegion40();
    case 41:
        return TestRegion41();
    case 42:
        return TestRegion42();
    case 43:
        return TestRegion43();
    case 45:
        return TestRegion45();
    case 46:
        return TestRegion46();
    case 47:
        return TestRegion47();
    case 48:
        return TestRegion48();
    case 49:
        return TestRegion49();
    case 50:
        return TestRegion50();
    case 51:
        return TestRegion51();
    case 52:
        return TestRegion52();
    case 53:
        return TestRegion53();
    case 54:
        return TestRegion54();
    case 55:
        return TestRegion55();
    case 56:
        return TestRegion56();
    case 57:
        return TestRegion57();
    default:
        return '.';
    }
}

CString GameScreen::ReadLocatedScreen(bool primaryButtonDown)
{
    CString& live = LiveState();
    if (primaryButtonDown)
        return live;

    for (int region : RegionTestOrder) {
        live.SetAt(region, RunRegionTest(region));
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

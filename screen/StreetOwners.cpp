// The live street table: where each street's cell is probed, and who owns it, from the player
// panels or the trade dialog shown in the snapshot picture.
#include "game/StreetTables.h"
#include "screen/BoardTables.h"
#include "screen/GameScreen.h"
#include "settings/OptionSet.h"
#include "toolkit/PictureRegions.h"
#include "toolkit/SnapshotPicture.h"

namespace {

// Set until the first layout creates the records.
bool g_streetCellsFirstUse = true;

bool Shows(const CString& state, int region) { return state.GetAt(region) == 'X'; }

PixelRect ProbeSquare(const property& street)
{
    return {street.probeX - CellProbeHalfSize, street.probeY - CellProbeHalfSize, street.probeX + CellProbeHalfSize,
            street.probeY + CellProbeHalfSize};
}

bool IsWhiteCell(const property& street)
{
    return CountColorPixelsInPicture(SnapshotPicture(), CellWhite, ProbeSquare(street), 0) >= WhiteCellMinCount;
}

bool IsMarkedCard(const property& street)
{
    return CountColorPixelsInPicture(SnapshotPicture(), MarkedCardColour, ProbeSquare(street), MarkedCardTolerance) >=
           1;
}

} // namespace

void GameScreen::LayoutStreetCells(CString& state, int offset, bool reset)
{
    const bool trade = Shows(state, RegionTradeDialog);
    const PixelPoint* table = trade ? TradeProbeOffsets : PanelProbeOffsets;
    const int dx = trade ? offset : 0;
    const int dy = trade ? 0 : offset;
    if (reset || g_streetCellsFirstUse) {
        g_streetCellsFirstUse = false;
        g_liveStreets.assign(BoardStreetCount, property());
    }
    for (size_t i = 0; i < g_liveStreets.size() && i < static_cast<size_t>(BoardStreetCount); ++i) {
        g_liveStreets[i].probeX = m_anchorX + table[i].x + dx;
        g_liveStreets[i].probeY = m_anchorY + table[i].y + dy;
    }
}

void GameScreen::ReadStreetOwners(CString& state)
{
    // The table exists before any record is touched, also on a screen without panels.
    if (g_liveStreets.empty())
        LayoutStreetCells(state, 0, false);

    if (!Shows(state, RegionTradeDialog)) {
        for (const PanelRow& row : PanelRows) {
            if (!Shows(state, row.region))
                continue;
            LayoutStreetCells(state, row.offset, false);
            for (property& street : g_liveStreets) {
                if (IsWhiteCell(street))
                    street.owner = row.owner;
            }
        }
    } else {
        const bool userLeft = Shows(state, RegionPlayer1Panel) || Shows(state, RegionPlayer1PanelAlt);
        const int columns[2] = {userLeft ? 0 : TradeColumnStep, userLeft ? TradeColumnStep : 0};
        for (int side = 0; side < 2; ++side) {
            LayoutStreetCells(state, columns[side], false);
            for (property& street : g_liveStreets) {
                bool marked;
                if (IsWhiteCell(street))
                    marked = false;
                else if (IsMarkedCard(street))
                    marked = true;
                else
                    continue;
                street.marked = marked;
                street.clickX = street.probeX;
                street.clickY = street.probeY;
                street.owner = side + 1;
            }
        }
    }

    if (!g_firstGroup && g_liveStreets.size() >= 2) {
        g_liveStreets[0].owner = 0;
        g_liveStreets[1].owner = 0;
    }
}

#include "tests/gamepage/SceneLayout.h"

#include <algorithm>

#include "recognition/GlyphTemplates.h"
#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "screen/LocationFacts.h"
#include "screen/NumberReaders.h"
#include "screen/RegionTable.h"
#include "screen/ScreenTemplates.h"

namespace
{

constexpr int TallFontRows = 14;
constexpr int ShortFontRows = 10;
constexpr int CardHalfWidth = 5;
constexpr int CardHalfHeight = 6;
constexpr int PanelCellHalfSize = 4;
constexpr int TradePlateMargin = 6;
constexpr int LastButtonRegion = RegionNewGame;

// Inclusive rectangle (as the tables give them) to one that excludes right and bottom.
PixelRect Exclusive(const PixelRect& r)
{
    return {r.left, r.top, r.right + 1, r.bottom + 1};
}

PixelRect Offset(const PixelRect& r, PixelPoint by)
{
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

bool Intersect(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

PixelRect Centred(const PixelRect& within, int width, int height)
{
    int left = within.left + (within.right - within.left - width) / 2;
    int top = within.top + (within.bottom - within.top - height) / 2;
    return {left, top, left + width, top + height};
}

PageItem Fill(const PixelRect& rect, unsigned colour)
{
    PageItem item;
    item.kind = PageItemKind::Fill;
    item.rect = rect;
    item.colour = colour;
    return item;
}

PageItem Picture(int id, const PixelRect& rect)
{
    PageItem item;
    item.kind = PageItemKind::Picture;
    item.rect = rect;
    item.resourceId = id;
    return item;
}

bool IsCloseSideTemplate(int id)
{
    return id == IDB_CLOSE_SIDE_1 || id == IDB_CLOSE_SIDE_2;
}

// The templates a scene may show for a region: its own, without the anchor marks that region 20
// also searches (the page draws the anchor mark as a location mark).
bool RegionMayShow(int region, int id)
{
    int count = RegionTemplateCount(region);
    if (region == RegionPlayAgain)
        count = RegionLayouts[region].secondFrom;
    for (int i = 0; i < count; ++i) {
        if (RegionLayouts[region].templates[i] == id)
            return true;
    }
    return false;
}

// One part of a scene that nothing else may cover.
struct Placed {
    PixelRect rect;
    std::string what;
};

// The whole layout with the places that must stay uncovered; error is set when a scene asks for
// something that cannot be painted.
struct SceneLayoutResult {
    std::vector<PageItem> items;
    std::vector<Placed> placed;
    std::string error;
};

void AddBoard(const Scene& scene, SceneLayoutResult& out)
{
    if (scene.board.reference == 0)
        return;
    PixelPoint origin{scene.anchor.x + BoardCaptureRect.left, scene.anchor.y + BoardCaptureRect.top};
    PageItem board =
        Picture(scene.board.reference, {origin.x, origin.y, origin.x + BoardWidth, origin.y + BoardHeight});
    board.kind = PageItemKind::Board;
    board.dimmed = scene.board.dimmed;
    for (int street : scene.board.highlighted) {
        PixelRect bar = Offset(Exclusive(BoardStreetCells[street].bar), origin);
        board.bright.push_back(bar);
        out.placed.push_back({bar, "board mark " + std::to_string(street)});
    }
    out.items.push_back(board);
}

// The dark bar and the orange mark that confirm the anchor mark. They lie under the dialogs: the
// trade dialog covers the bar's right part and leaves far more than the needed count.
void AddAnchorColours(const Scene& scene, SceneLayoutResult& out)
{
    if (!scene.anchorMark)
        return;
    out.items.push_back(Fill(Offset(Exclusive(AnchorDarkBarRect), scene.anchor), AnchorDarkBarColour));
    PixelRect orange = Offset(Exclusive(AnchorOrangeBelowRect), scene.anchor);
    out.items.push_back(Fill(orange, AnchorOrangeColour));
    out.placed.push_back({orange, "the anchor's orange mark"});
}

// The location mark: template 998 with its centre on the anchor, or a fallback mark where its hit
// gives the anchor.
void AddLocationMark(const Scene& scene, SceneLayoutResult& out)
{
    const int id = LocationMarkOf(scene);
    if (id == 0)
        return;
    const ScreenTemplate* mark = FindScreenTemplate(id);
    PixelPoint c = LocationMarkCentre(scene.anchor, id);
    PixelRect markRect{c.x - mark->width / 2, c.y - mark->height / 2, c.x - mark->width / 2 + mark->width,
                       c.y - mark->height / 2 + mark->height};
    out.items.push_back(Picture(id, markRect));
    out.placed.push_back({markRect, "the location mark"});
}

void AddPanels(const Scene& scene, SceneLayoutResult& out)
{
    for (const ScenePanelRow& row : scene.panelRows) {
        PixelRect first = PanelCellRect(scene.anchor, row.player, 0);
        PixelRect last = PanelCellRect(scene.anchor, row.player, BoardStreetCount - 1);
        out.items.push_back(Fill({first.left - 8, first.top - 6, last.right + 8, last.bottom + 6}, PanelRowColour));
        for (int street = 0; street < BoardStreetCount; ++street) {
            bool owned = false;
            for (int s : row.owned)
                owned = owned || s == street;
            PixelRect cell = PanelCellRect(scene.anchor, row.player, street);
            out.items.push_back(Fill(cell, owned ? CellWhite : PanelCellColour));
            out.placed.push_back({cell, "player " + std::to_string(row.player) + "'s cell " + std::to_string(street)});
        }
    }
}

void AddTradeDialog(const Scene& scene, SceneLayoutResult& out)
{
    if (!scene.trade[TradeLeft].shown && !scene.trade[TradeRight].shown)
        return;
    // The dialog's plate reaches round every card place of both columns.
    PixelRect plate = Offset(Exclusive(TradeDialogCaptureRect), scene.anchor);
    for (int side = TradeLeft; side <= TradeRight; ++side) {
        for (int street = 0; street < BoardStreetCount; ++street) {
            PixelRect card = TradeCardRect(scene.anchor, side, street);
            plate = {std::min(plate.left, card.left - TradePlateMargin),
                     std::min(plate.top, card.top - TradePlateMargin),
                     std::max(plate.right, card.right + TradePlateMargin),
                     std::max(plate.bottom, card.bottom + TradePlateMargin)};
        }
    }
    out.items.push_back(Fill(plate, TradeDialogColour));
    for (int side = TradeLeft; side <= TradeRight; ++side) {
        for (const TradeCard& card : scene.trade[side].cards) {
            PixelRect rect = TradeCardRect(scene.anchor, side, card.street);
            out.items.push_back(Fill(rect, card.marked ? MarkedCardColour : CellWhite));
            out.placed.push_back(
                {rect, std::string(side == TradeLeft ? "left" : "right") + " card " + std::to_string(card.street)});
        }
    }
}

void AddRegions(const Scene& scene, SceneLayoutResult& out)
{
    for (const SceneRegion& shown : scene.regions) {
        int id = RegionShownTemplate(shown);
        if (id == 0 || !RegionMayShow(shown.region, id)) {
            out.error =
                "region " + std::to_string(shown.region) + " has no template " + std::to_string(shown.templateId);
            return;
        }
        if (shown.region <= LastButtonRegion && !IsCloseSideTemplate(id))
            out.items.push_back(Fill(Exclusive(RegionRectAt(shown.region, scene.anchor.x, scene.anchor.y)), ButtonPlateColour));
    }
    for (const SceneRegion& shown : scene.regions) {
        PixelRect rect = RegionTemplateRect(scene.anchor, shown);
        out.items.push_back(Picture(RegionShownTemplate(shown), rect));
        out.placed.push_back({rect, "region " + std::to_string(shown.region)});
    }
}

void AddNumbers(const Scene& scene, SceneLayoutResult& out)
{
    for (const SceneNumber& number : scene.numbers) {
        if (!LayOutNumber(scene.anchor, number, out.items, out.error))
            return;
        out.placed.push_back({Offset(Exclusive(NumberPlaceRect(number.place).offsets), scene.anchor), "a number"});
    }
}

void AddPageIcon(const Scene& scene, int pageWidth, SceneLayoutResult& out)
{
    if (!scene.pageIcon)
        return;
    const ScreenTemplate* icon = FindScreenTemplate(PageIcon);
    int left = pageWidth - PageIconFromRight;
    PixelRect rect{left, PageIconTop, left + icon->width, PageIconTop + icon->height};
    out.items.push_back(Picture(PageIcon, rect));
    out.placed.push_back({rect, "the page icon"});
}

SceneLayoutResult LayOut(const Scene& scene, int pageWidth, int pageHeight)
{
    SceneLayoutResult out;
    out.items.push_back(Fill({0, 0, pageWidth, pageHeight}, PageBackgroundColour));
    AddBoard(scene, out);
    AddAnchorColours(scene, out);
    AddPanels(scene, out);
    AddTradeDialog(scene, out);
    AddRegions(scene, out);
    if (out.error.empty())
        AddNumbers(scene, out);
    AddLocationMark(scene, out);
    AddPageIcon(scene, pageWidth, out);
    return out;
}

} // namespace

const NumberRect& NumberPlaceRect(NumberPlace place)
{
    switch (place) {
    case NumberPlace::AuctionPrice:
        return AuctionPriceReader.first;
    case NumberPlace::AuctionBid:
        return AuctionBidReader.first;
    case NumberPlace::GameOverTokens:
        return GameOverTokensReader.first;
    case NumberPlace::GameOverScore:
        return GameOverScoreReader.first;
    case NumberPlace::GameOverTokensDark:
        return GameOverTokensReader.second;
    case NumberPlace::GameOverScoreDark:
        break;
    }
    return GameOverScoreReader.second;
}

PixelRect BoardStreetPlace(int street)
{
    return Exclusive(BoardStreetCells[street].bar);
}

PixelRect TradeCardRect(PixelPoint anchor, int side, int street)
{
    PixelPoint probe = TradeProbeOffsets[street];
    int x = anchor.x + probe.x + (side == TradeRight ? TradeColumnStep : 0);
    int y = anchor.y + probe.y;
    return {x - CardHalfWidth, y - CardHalfHeight, x + CardHalfWidth + 1, y + CardHalfHeight + 1};
}

PixelRect PanelCellRect(PixelPoint anchor, int player, int street)
{
    PixelPoint probe = PanelProbeOffsets[street];
    int x = anchor.x + probe.x;
    int y = anchor.y + probe.y + PanelRows[player - 1].offset;
    return {x - PanelCellHalfSize, y - PanelCellHalfSize, x + PanelCellHalfSize + 1, y + PanelCellHalfSize + 1};
}

int RegionShownTemplate(const SceneRegion& shown)
{
    if (shown.templateId != 0)
        return shown.templateId;
    return RegionTemplateCount(shown.region) > 0 ? RegionLayouts[shown.region].templates[0] : 0;
}

PixelRect RegionTemplateRect(PixelPoint anchor, const SceneRegion& shown)
{
    int id = RegionShownTemplate(shown);
    const ScreenTemplate* picture = FindScreenTemplate(id);
    if (!picture)
        return {};
    PixelRect within = IsCloseSideTemplate(id) ? Offset(Exclusive(CloseSideSearchRect), anchor)
                                               : Exclusive(RegionRectAt(shown.region, anchor.x, anchor.y));
    return Centred(within, picture->width, picture->height);
}

bool LayOutNumber(PixelPoint anchor, const SceneNumber& number, std::vector<PageItem>& items, std::string& error)
{
    const NumberRect& place = NumberPlaceRect(number.place);
    PixelRect rect = Offset(place.offsets, anchor); // right and bottom included
    int rows = number.font == GlyphFont::Tall ? TallFontRows : ShortFontRows;
    std::string digits = std::to_string(number.value);

    // Glyphs stand one blank column apart: each template carries one blank column on either side,
    // and neighbours share theirs.
    std::vector<int> glyphs;
    int width = 1;
    for (char digit : digits) {
        int glyph = FindGlyphTemplate(digit, rows);
        if (glyph == 0) {
            error = std::string("the ") + (rows == TallFontRows ? "tall" : "short") + " font has no digit " + digit;
            return false;
        }
        glyphs.push_back(glyph);
        width += GlyphTemplateWidth(glyph) - 1;
    }
    // Column 0 of the rectangle stays blank, and so does its bottom row, which the reader drops.
    int available = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (width > available || rows > height - 1) {
        error = "the number " + digits + " does not fit its rectangle";
        return false;
    }
    items.push_back(Fill(Exclusive(rect), place.backgroundColour));
    int x = rect.left + 1 + (available - width) / 2;
    int top = rect.top + (height - rows) / 2;
    for (int glyph : glyphs) {
        std::vector<std::vector<int>> runs = GlyphTemplateRuns(glyph);
        for (size_t row = 0; row < runs.size(); ++row) {
            int column = x;
            bool text = false;
            for (int run : runs[row]) {
                if (text) {
                    int y = top + static_cast<int>(row);
                    items.push_back(Fill({column, y, column + run, y + 1}, place.textColour));
                }
                column += run;
                text = !text;
            }
        }
        x += GlyphTemplateWidth(glyph) - 1;
    }
    return true;
}

std::vector<PageItem> LayOutScene(const Scene& scene, int pageWidth, int pageHeight)
{
    return LayOut(scene, pageWidth, pageHeight).items;
}

std::string CheckScenarioLayout(const Scenario& scenario)
{
    for (const Scene& scene : scenario.scenes) {
        SceneLayoutResult out = LayOut(scene, PageWidth, ChromePageHeight);
        std::string error = out.error;
        for (size_t i = 0; error.empty() && i < out.placed.size(); ++i) {
            for (size_t j = i + 1; error.empty() && j < out.placed.size(); ++j) {
                if (Intersect(out.placed[i].rect, out.placed[j].rect))
                    error = out.placed[i].what + " and " + out.placed[j].what + " lie on each other";
            }
        }
        if (!error.empty())
            return "scene \"" + scene.name + "\": " + error;
    }
    return {};
}

// Where the test game page paints each part of a scene, in page coordinates (pixels from the
// page child's top-left corner). Every table of the screen reader is an offset from the anchor,
// and the scene puts the anchor at a page point, so a page point is the anchor plus the offset.
//
// The layout is a list of items painted in order; later items cover earlier ones. Item
// rectangles include their left and top edges and exclude their right and bottom edges, as the
// platform's fills take them. Colours are 0x00BBGGRR: red in the low byte.
#pragma once

#include <string>
#include <vector>

#include "framework/PixelGeometry.h"
#include "screen/NumberReaders.h"
#include "tests/gamepage/Scenario.h"

enum class PageItemKind {
    Fill,    // rect in colour
    Picture, // resource bitmap resourceId with its top-left corner at rect's
    Board,   // reference board resourceId at rect, dimmed unless bright lists the kept places
};

struct PageItem {
    PageItemKind kind = PageItemKind::Fill;
    PixelRect rect;
    unsigned colour = 0;
    int resourceId = 0;
    bool dimmed = false;
    std::vector<PixelRect> bright; // board places left undimmed, in page coordinates
};

inline constexpr unsigned PageBackgroundColour = 0x6A4424;
inline constexpr unsigned ButtonPlateColour = 0xD8E4EC;
inline constexpr unsigned TradeDialogColour = 0x7A5434;
inline constexpr unsigned PanelCellColour = 0x9A9A9A;
inline constexpr unsigned PanelRowColour = 0x583A22;

// The page icon's top-left corner lies this far left of the page's right edge, at this height: its
// centre stands at page row 80, so that the page height the Edge kind is brought to (the icon's
// height in the page plus 520) is 600, as for the Chrome kind.
inline constexpr int PageIconFromRight = 30;
inline constexpr int PageIconTop = 69;

// The places of the 22 streets on the reference boards, relative to the board's top-left corner,
// right and bottom excluded: what a board-selection screen leaves bright.
PixelRect BoardStreetPlace(int street);

// A street card of the trade dialog's column (TradeLeft or TradeRight), in page coordinates.
PixelRect TradeCardRect(PixelPoint anchor, int side, int street);
// The street cell of a player's panel row (player 1 to 4), in page coordinates.
PixelRect PanelCellRect(PixelPoint anchor, int player, int street);

// Where a region's template is placed: centred in its rectangle (the Close button's second pair
// in its second search rectangle). Right and bottom excluded.
PixelRect RegionTemplateRect(PixelPoint anchor, const SceneRegion& shown);

// The template a shown region displays: the one named, or its first.
int RegionShownTemplate(const SceneRegion& shown);

std::vector<PageItem> LayOutScene(const Scene& scene, int pageWidth, int pageHeight);

// The reader's rectangle, colours and tolerance behind a number place.
const NumberRect& NumberPlaceRect(NumberPlace place);

// The text runs of a number drawn from the glyph tables into a reader's rectangle, as fills in
// page coordinates; false when the number does not fit or the font lacks a digit.
bool LayOutNumber(PixelPoint anchor, const SceneNumber& number, std::vector<PageItem>& items, std::string& error);

// Empty when every scene can be painted as described: known templates in their regions, numbers
// that fit, no two placed elements on top of each other. Otherwise a message naming the scene.
std::string CheckScenarioLayout(const Scenario& scenario);

// The fixed facts of finding the game in a browser window: the browser kinds by window class, the
// page size the known browsers are brought to, the page icon and its search strip, the anchor marks
// with the two colour counts that confirm them, and the fallback marks. Points and rectangles are
// in game-window coordinates (pixels from the window's outer top-left corner), right and bottom
// edges included; offsets "from the hit" are added to the centre of a found mark. Colours are
// 0x00BBGGRR: red in the low byte.
//
// Drawing a confirmed anchor mark (as the game does, and as a test page must): put template 998 with
// its centre on the anchor (hx, hy), that is its top-left corner at (hx - 3, hy - 11). Fill
// AnchorDarkBarRect about it (hx + 35 .. hx + 140, hy - 8 .. hy + 10) with AnchorDarkBarColour, which
// gives 106 x 19 pixels where 50 are needed, and AnchorOrangeBelowRect (hx + 20 .. hx + 30,
// hy + 12 .. hy + 28) with AnchorOrangeColour, 11 x 17 pixels where 10 are needed.
#pragma once

#include "framework/PixelGeometry.h"
#include "resources/resource.h"

// Browser window classes (case-sensitive substrings of the top-level window's class name).
inline constexpr const char* InternetExplorerClass = "IEFrame";
inline constexpr const char* ChromeClass = "Chrome_WidgetWin_1";
inline constexpr const char* FirefoxClass = "MozillaWindowClass";
inline constexpr const char* EdgeFrameClass = "ApplicationFrameWindow";
inline constexpr const char* EdgeChildTitle = "Microsoft Edge";
// Page windows inside the browser, searched in this order.
inline constexpr const char* ChromePageClass = "Chrome_RenderWidgetHostHWND";
inline constexpr const char* EdgePageClass = "Windows.UI.Core.CoreWindow";

// Page size: the width for both resized kinds; the height for a Chrome page, and for an Edge page
// the page icon's height inside the page plus EdgePageHeightBelowIcon.
inline constexpr int PageWidth = 848;
inline constexpr int ChromePageHeight = 600;
inline constexpr int EdgePageHeightBelowIcon = 520;
// A height correction also widens the window by this much; the width is put right by a later call.
inline constexpr int PageHeightFixExtraWidth = 5;
inline constexpr unsigned PageResizeFlags = 0x206; // SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER

// The zoom reset waits this long after a new game window was found (and until it is in front).
inline constexpr unsigned ZoomResetDelayMs = 3000;

// Page icon 988: searched in the window's right strip, PageIconStripWidth pixels wide, between the
// rows PageIconStripTop and PageIconStripBottom, with up to PageIconWrongPercent wrong pixels.
inline constexpr int PageIcon = IDB_PAGE_ICON;
inline constexpr int PageIconStripWidth = 55;
inline constexpr int PageIconStripTop = 70;
inline constexpr int PageIconStripBottom = 375;
inline constexpr int PageIconTolerance = 25;
inline constexpr int PageIconWrongPercent = 15;

// Anchor search sectors: RotatingSectorCount parts of the window searched in turn (the four
// quarters and the two middle strips, 2 x SectorStripHalfWidth wide); once located, the search
// looks at a square of 2 x LocatedSquareHalfSize about the last hit.
inline constexpr int RotatingSectorCount = 6;
inline constexpr int SectorStripHalfWidth = 30;
inline constexpr int LocatedSquareHalfSize = 25;

// A remembered game window is given up after this many calls in a row whose anchor search failed:
// the square about the last hit and then one full round of the sectors, so that a game anywhere in
// the window is searched for before the window search looks at the windows again.
inline constexpr int RememberedWindowMissLimit = 1 + RotatingSectorCount;

// Anchor marks, searched in this order; the first one found is confirmed or rejected.
inline constexpr int AnchorMarks[3] = {IDB_ANCHOR_MARK_1, IDB_ANCHOR_MARK_2, IDB_ANCHOR_MARK_3};
inline constexpr int AnchorMarkTolerance = 35;
// Dark bar right of the mark: at least AnchorDarkBarMinCount pixels within AnchorDarkBarTolerance of
// the dark colour, or else of the black one.
inline constexpr PixelRect AnchorDarkBarRect{35, -8, 140, 10};
inline constexpr unsigned AnchorDarkBarColour = 0x212121;
inline constexpr unsigned AnchorDarkBarBlack = 0x000000;
inline constexpr int AnchorDarkBarTolerance = 5;
inline constexpr int AnchorDarkBarMinCount = 50;
// Orange mark below (or else above) the right of the mark: at least AnchorOrangeMinCount pixels
// within AnchorMarkTolerance of the orange.
inline constexpr PixelRect AnchorOrangeBelowRect{20, 12, 30, 28};
inline constexpr PixelRect AnchorOrangeAboveRect{20, -23, 30, -7};
inline constexpr unsigned AnchorOrangeColour = 0x0096FF; // red 255, green 150, blue 0
inline constexpr int AnchorOrangeMinCount = 10;

// Fallback marks, tried in this order when no anchor mark is confirmed: the first hit gives the
// anchor at the hit plus the entry's offset.
struct FallbackMarks {
    int count;
    int templates[4];
    int tolerance;
    PixelPoint anchorFromHit;
};
inline constexpr FallbackMarks FallbackMarkTable[4] = {
    {4, {IDB_FALLBACK_MARK_1, IDB_FALLBACK_MARK_2, IDB_FALLBACK_MARK_3, IDB_FALLBACK_MARK_4}, 25, {0, 0}},
    {1, {IDB_FALLBACK_OFFSET_MARK}, 25, {-562, -276}},
    {2, {IDB_FALLBACK_LOW_MARK_1, IDB_FALLBACK_LOW_MARK_2}, 2, {16, -228}},
    {2, {IDB_CLOSE_SIDE_1, IDB_CLOSE_SIDE_2}, 2, {0, 0}},
};

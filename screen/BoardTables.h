// The board scan's and the street owners' fixed data: the reference boards and the bars of a
// highlighted street, the probe points of the player panels and the trade dialog, and the colours
// of their cells. Probe points are offsets from the anchor; board points are pixels of the board
// capture (its top-left corner is the anchor plus BoardCaptureRect's left and top). Colours are
// 0x00BBGGRR: red in the low byte.
#pragma once

#include "framework/PixelGeometry.h"
#include "game/RegionIndex.h"
#include "resources/resource.h"
#include "screen/CaptureRects.h"

inline constexpr int BoardStreetCount = 22;

// Reference boards, compared with the board capture in this order; both are BoardWidth x BoardHeight.
inline constexpr int ReferenceBoards[2] = {IDB_REFERENCE_BOARD_1, IDB_REFERENCE_BOARD_2};
inline constexpr int BoardWidth = 459;
inline constexpr int BoardHeight = 458;
// A channel agrees with the reference when it differs by at most this much.
inline constexpr int BoardDiffThreshold = 10;
// The bars searched in the difference image, in this order, and the half size of the square outline
// drawn over each found place so that it is not found again.
inline constexpr int MarkBars[2] = {IDB_MARK_BAR_ACROSS, IDB_MARK_BAR_DOWN};
inline constexpr int MarkBlotHalfSize = 3;
// A board has 28 squares that can be owned, so a scan that finds more marks than that is not
// looking at a selection screen (a board that equals the reference over a wide area): it gives none.
inline constexpr int MaxBoardMarks = 28;

// Player panels: the probe of each street in the user's row; the rows of players 2, 3 and 4 lie
// PanelRowStep, 2 x PanelRowStep and 3 x PanelRowStep pixels lower.
inline constexpr PixelPoint PanelProbeOffsets[BoardStreetCount] = {
    {444, -158}, {460, -158}, {506, -158}, {522, -158}, {538, -157}, {570, -157}, {586, -158}, {602, -158},
    {629, -157}, {645, -157}, {661, -157}, {445, -136}, {460, -135}, {476, -134}, {506, -135}, {522, -136},
    {538, -135}, {570, -135}, {585, -136}, {601, -135}, {644, -136}, {661, -136},
};
inline constexpr int PanelRowStep = 43;

// The panel rows in the order they are read: the region that shows the row, the row's offset
// below the user's row and the owner its white cells give.
struct PanelRow {
    int region;
    int offset;
    int owner;
};
inline constexpr PanelRow PanelRows[4] = {
    {RegionPlayer1Panel, 0, 1},
    {RegionPlayer2Panel, PanelRowStep, 2},
    {RegionPlayer3Panel, 2 * PanelRowStep, 3},
    {RegionPlayer4Panel, 3 * PanelRowStep, 4},
};

// Trade dialog: the probe of each street card in the left column; the right column lies
// TradeColumnStep pixels to the right.
inline constexpr PixelPoint TradeProbeOffsets[BoardStreetCount] = {
    {61, -74}, {77, -74}, {62, -54}, {77, -56}, {92, -55}, {61, -37}, {78, -36}, {93, -37},
    {61, -19}, {78, -20}, {93, -18}, {61, -1},  {76, -1},  {93, -1},  {61, 16},  {77, 17},
    {93, 16},  {62, 35},  {78, 36},  {92, 34},  {61, 54},  {77, 53},
};
inline constexpr int TradeColumnStep = 200;

// Cell tests, on the square of +-CellProbeHalfSize about a probe: a cell is white with at least
// WhiteCellMinCount pixels of exactly CellWhite; a card is marked with at least one pixel within
// MarkedCardTolerance of MarkedCardColour.
inline constexpr int CellProbeHalfSize = 2;
inline constexpr unsigned CellWhite = 0xFFFFFF;
inline constexpr int WhiteCellMinCount = 5;
inline constexpr unsigned MarkedCardColour = 0x76FF76; // light green
inline constexpr int MarkedCardTolerance = 30;

// Our reference boards' drawing: a ring of 40 squares (corners 63 pixels, the others 37 wide) round a
// white centre, the 22 streets in the usual places of such a board. For each street, in board
// order: its square, and the bar inside it that a highlighted street shows as the reference does
// (30 x 7 across on the top and bottom rows, 7 x 31 down on the side columns). The two looks differ
// by more than BoardDiffThreshold at every pixel of the ring, so a street highlighted in one look is
// found only with that look's reference. No pixel is dark (every pixel has a channel of at least
// ReferenceBoardMinChannel), so a board dimmed to half its brightness differs from both references
// everywhere; only the undimmed bars come out black in the difference image.
struct BoardStreetCell {
    PixelRect square;
    PixelRect bar;
};
inline constexpr PixelRect BoardCentreRect{63, 63, 395, 395};
inline constexpr int ReferenceBoardMinChannel = 96;
inline constexpr BoardStreetCell BoardStreetCells[BoardStreetCount] = {
    {{359, 396, 395, 457}, {363, 429, 392, 435}},
    {{285, 396, 321, 457}, {289, 429, 318, 435}},
    {{174, 396, 210, 457}, {178, 429, 207, 435}},
    {{100, 396, 136, 457}, {104, 429, 133, 435}},
    {{63, 396, 99, 457}, {67, 429, 96, 435}},
    {{0, 359, 62, 395}, {22, 362, 28, 392}},
    {{0, 285, 62, 321}, {22, 288, 28, 318}},
    {{0, 248, 62, 284}, {22, 251, 28, 281}},
    {{0, 174, 62, 210}, {22, 177, 28, 207}},
    {{0, 100, 62, 136}, {22, 103, 28, 133}},
    {{0, 63, 62, 99}, {22, 66, 28, 96}},
    {{63, 0, 99, 62}, {67, 22, 96, 28}},
    {{137, 0, 173, 62}, {141, 22, 170, 28}},
    {{174, 0, 210, 62}, {178, 22, 207, 28}},
    {{248, 0, 284, 62}, {252, 22, 281, 28}},
    {{285, 0, 321, 62}, {289, 22, 318, 28}},
    {{359, 0, 395, 62}, {363, 22, 392, 28}},
    {{396, 63, 458, 99}, {430, 66, 436, 96}},
    {{396, 100, 458, 136}, {430, 103, 436, 133}},
    {{396, 174, 458, 210}, {430, 177, 436, 207}},
    {{396, 285, 458, 321}, {430, 288, 436, 318}},
    {{396, 359, 458, 395}, {430, 362, 436, 392}},
};

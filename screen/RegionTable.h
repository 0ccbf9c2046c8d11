// The region table: for each region index, its rectangle as offsets from the anchor (left and right
// from the anchor's x, top and bottom from its y; right and bottom edges included), the templates
// its test searches in search order, and the colour tolerance of its first search. Also the two
// regions whose rectangle moves to where their element was found, the player click points and the
// order in which the reading pass runs the tests.
#pragma once

#include "framework/PixelGeometry.h"
#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "resources/resource.h"

inline constexpr int MaxRegionTemplates = 5;

// The rectangle every region holds before the layout and keeps when it has no rectangle of its own.
inline constexpr PixelRect RegionResetRect{0, 10, 0, 10};

struct RegionLayout {
    bool laidOut;                         // false: the rectangle stays at RegionResetRect
    PixelRect offsets;                    // from the anchor
    int templates[MaxRegionTemplates];    // search order; 0 after the last
    int tolerance;                        // of the first search; 0 for a region that is never tested
    int secondFrom;                       // index in templates where the second search begins; 0 none
    int secondTolerance;                  // tolerance of the second search
};

inline constexpr RegionLayout RegionLayouts[RegionCount] = {
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, // spare indices 0 to 11
    {true, {-130, 324, -84, 365}, {}, 0, 0, 0},    // 12 RegionDismissCorner: never tested
    {true, {449, 202, 575, 290}, {IDB_CLOSE_1, IDB_CLOSE_2, IDB_CLOSE_SIDE_1, IDB_CLOSE_SIDE_2}, 100, 2, 25},
    {true, {141, 133, 211, 159}, {IDB_DISMISS_CENTRE_1, IDB_DISMISS_CENTRE_2}, 25, 0, 0},
    {true, {57, 134, 146, 166}, {IDB_DISMISS_LEFT_1, IDB_DISMISS_LEFT_2}, 25, 0, 0},
    {true, {208, 135, 297, 168}, {IDB_DISMISS_RIGHT_1, IDB_DISMISS_RIGHT_2}, 25, 0, 0},
    {true, {176, 15, 271, 50}, {IDB_TURN_RESET_1, IDB_TURN_RESET_2}, 25, 0, 0},
    {true, {169, 72, 251, 102}, {}, 0, 0, 0}, // 18 RegionDismissSpare: never tested
    {true, {173, 104, 284, 137}, {IDB_DISMISS_WIDE_1, IDB_DISMISS_WIDE_2}, 25, 0, 0},
    {true,
     {567, 257, 677, 290},
     {IDB_PLAY_AGAIN_1, IDB_PLAY_AGAIN_2, IDB_ANCHOR_MARK_1, IDB_ANCHOR_MARK_2, IDB_ANCHOR_MARK_3},
     25,
     2,
     35},
    {true, {552, 228, 669, 256}, {IDB_PLAY_1, IDB_PLAY_2}, 25, 0, 0},
    {true, {362, 227, 479, 257}, {IDB_PLAYERS_1, IDB_PLAYERS_2}, 25, 0, 0},
    {true, {168, 72, 251, 102}, {IDB_TRADE_PARTNER_1, IDB_TRADE_PARTNER_2}, 25, 0, 0},
    {true, {144, 129, 209, 153}, {IDB_TRADE_BOTTOM_A_1, IDB_TRADE_BOTTOM_A_2}, 25, 0, 0},
    {true, {144, 76, 210, 99}, {IDB_TRADE_TOP_1, IDB_TRADE_TOP_2}, 25, 0, 0},
    {true, {145, 103, 209, 126}, {IDB_TRADE_MIDDLE_A_1, IDB_TRADE_MIDDLE_A_2}, 25, 0, 0},
    {true, {442, 264, 529, 288}, {IDB_BAR_TRADE_1, IDB_BAR_TRADE_2}, 25, 0, 0},
    {true, {144, 102, 210, 127}, {IDB_CASH_OFFER_1, IDB_CASH_OFFER_2}, 25, 0, 0},
    {true, {143, 130, 209, 153}, {IDB_TRADE_BOTTOM_B_1, IDB_TRADE_BOTTOM_B_2}, 25, 0, 0},
    {true, {239, 109, 299, 131}, {IDB_AUCTION_BID_1, IDB_AUCTION_BID_2}, 25, 0, 0},
    {true, {239, 140, 299, 161}, {IDB_AUCTION_PASS_1, IDB_AUCTION_PASS_2}, 25, 0, 0},
    {true, {234, 134, 300, 157}, {IDB_JAIL_1, IDB_JAIL_2}, 25, 0, 0},
    {true, {143, 133, 210, 157}, {IDB_USE_CARD_1, IDB_USE_CARD_2}, 25, 0, 0},
    {true, {54, 134, 119, 158}, {IDB_BAIL_1, IDB_BAIL_2}, 25, 0, 0},
    {true, {57, 264, 146, 288}, {IDB_BAR1_1, IDB_BAR1_2}, 25, 0, 0},
    {true, {176, 16, 270, 51}, {IDB_TURN_BUTTON_1, IDB_TURN_BUTTON_2}, 25, 0, 0},
    {true, {345, 264, 434, 288}, {IDB_BAR4_1, IDB_BAR4_2}, 25, 0, 0},
    {true, {135, 127, 218, 157}, {IDB_SELECT_DONE_1, IDB_SELECT_DONE_2}, 25, 0, 0},
    {true, {154, 264, 242, 289}, {IDB_BAR2_1, IDB_BAR2_2}, 25, 0, 0},
    {true, {413, 227, 530, 257}, {IDB_CONTINUE_1, IDB_CONTINUE_2}, 25, 0, 0},
    {true, {131, 62, 290, 91}, {IDB_WIDE_BUTTON_1, IDB_WIDE_BUTTON_2}, 25, 0, 0},
    {true, {249, 264, 338, 288}, {IDB_BAR3_1, IDB_BAR3_2}, 25, 0, 0},
    {true, {132, 227, 249, 257}, {IDB_NEW_GAME_1, IDB_NEW_GAME_2}, 25, 0, 0},
    {}, // 44 RegionTokens: no rectangle, never tested
    {true, {417, -181, 429, -169}, {IDB_PLAYER1_PANEL}, 2, 0, 0},
    {true, {421, -178, 429, -170}, {IDB_PLAYER1_PANEL_ALT}, 2, 0, 0},
    {true, {417, -52, 429, -40}, {IDB_PLAYER4_PANEL}, 2, 0, 0},
    {true, {417, -95, 429, -83}, {IDB_PLAYER3_PANEL}, 2, 0, 0},
    {true, {417, -138, 429, -126}, {IDB_PLAYER2_PANEL}, 2, 0, 0},
    {true, {70, -128, 97, -91}, {IDB_AUCTION}, 25, 0, 0},
    {true, {162, -115, 190, -95}, {IDB_BAR1_SELECT}, 25, 0, 0},
    {true, {109, -126, 135, -102}, {IDB_TRADE_DIALOG}, 25, 0, 0},
    {true, {165, -112, 191, -98}, {IDB_BOARD_SELECT}, 2, 0, 0},
    {true, {155, -113, 189, -97}, {IDB_BAR3_SELECT}, 25, 0, 0},
    {true, {120, -112, 144, -100}, {IDB_BAR4_SELECT}, 2, 0, 0},
    {true, {362, -101, 376, -87}, {IDB_THIRD_PLAYER}, 35, 0, 0},
    {true, {315, -131, 325, -121}, {IDB_AUTO_PLAY_ONLY}, 2, 0, 0},
    {true, {88, 26, 113, 51}, {}, 0, 0, 0}, // 58 RegionSpareSquare: never tested
    {}, // 59 RegionEnginePoint: a click code, no screen region
};

// Region 13, the Close button: found by its first pair, the rectangle becomes this one about the hit;
// otherwise the second pair is searched in the second rectangle (offsets from the anchor) and a hit
// there makes the rectangle the third one about that hit.
inline constexpr PixelRect CloseFoundRect{-50, -15, 52, 15};
inline constexpr PixelRect CloseSideSearchRect{-27, -25, 101, 29};
inline constexpr PixelRect CloseSideFoundRect{-5, -9, 78, 11};

// Region 20, the play-again button: when its own pair is missing the anchor mark is searched in this
// rectangle about the anchor; a confirmed mark makes the rectangle the second one about the mark.
inline constexpr PixelRect PlayAgainMarkSearchRect{-82, -66, 216, 86};
inline constexpr PixelRect PlayAgainMarkFoundRect{30, -12, 152, 15};

// What region 41's test writes into the mark-click flag when it finds its element.
inline constexpr int WideButtonMarkClickFlag = -1000;

// Where the engine clicks to choose player 2, 3 and 4, as offsets from the anchor.
inline constexpr PixelPoint PlayerClickOffsets[PlayerClickPointCount] = {{535, -40}, {554, 3}, {535, 46}};

// The order of the reading pass's region tests. Right after region 17 is tested, a shown region 36
// hides it again.
inline constexpr int RegionTestCount = 43;
inline constexpr int RegionTestOrder[RegionTestCount] = {
    RegionTradePartner, RegionAutoPlayOnly, RegionThirdPlayer,  RegionPlayers,       RegionTradeBottomA,
    RegionTradeTop,     RegionPlayer4Panel, RegionPlayer3Panel, RegionBoardSelect,   RegionTradeMiddleA,
    RegionPlayer1PanelAlt, RegionBarTrade,  RegionPlayer2Panel, RegionPlayer1Panel,  RegionBar4Select,
    RegionCashOffer,    RegionTradeBottomB, RegionTradeDialog,  RegionAuctionBid,    RegionAuctionPass,
    RegionClose,        RegionJail,         RegionUseCard,      RegionBail,          RegionBar1,
    RegionBar4,         RegionBar3Select,   RegionBar1Select,   RegionSelectDone,    RegionBar2,
    RegionBar3,         RegionWideButton,   RegionDismissRight, RegionAuction,       RegionDismissCentre,
    RegionTurnButton,   RegionDismissLeft,  RegionTurnReset,    RegionDismissWide,   RegionPlay,
    RegionContinue,     RegionNewGame,      RegionPlayAgain,
};

// Number of templates a region searches (all searches together).
int RegionTemplateCount(int region);

// The region's rectangle in game-window coordinates for the anchor (x, y): the table's offsets
// added, or RegionResetRect for a region that is not laid out or an index outside 0 to 59.
PixelRect RegionRectAt(int region, int anchorX, int anchorY);

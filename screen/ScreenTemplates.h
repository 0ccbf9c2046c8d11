// The template bitmaps the screen reader searches for, by resource number, with their sizes in
// pixels, and the groups of templates that carry the same pixels: one element that the game shows
// in several places, told apart only by the rectangle it is searched in. The pictures are 24-bit
// resource bitmaps of exactly these sizes.
//
// Our own pictures (tools/make_artwork.py) are patterns of the eight colours whose channels are 0 or
// 255, holding both values in every channel: two distinct templates never match one another even at
// tolerance 100, and no flat area of any colour matches a template below tolerance 128.
#pragma once

#include "resources/resource.h"

struct ScreenTemplate {
    int id;
    int width;
    int height;
};

inline constexpr ScreenTemplate ScreenTemplates[] = {
    // Page icon and anchor marks
    {IDB_PAGE_ICON, 23, 23},
    {IDB_ANCHOR_MARK_1, 7, 23},
    {IDB_ANCHOR_MARK_2, 6, 25},
    {IDB_ANCHOR_MARK_3, 7, 25},
    // Fallback marks
    {IDB_FALLBACK_MARK_1, 17, 17},
    {IDB_FALLBACK_MARK_2, 17, 17},
    {IDB_FALLBACK_MARK_3, 19, 19},
    {IDB_FALLBACK_MARK_4, 19, 19},
    {IDB_FALLBACK_OFFSET_MARK, 13, 13},
    {IDB_FALLBACK_LOW_MARK_1, 17, 17},
    {IDB_FALLBACK_LOW_MARK_2, 17, 17},
    // Regions
    {IDB_CLOSE_1, 23, 13},
    {IDB_CLOSE_2, 23, 13},
    {IDB_CLOSE_SIDE_1, 12, 27},
    {IDB_CLOSE_SIDE_2, 12, 27},
    {IDB_DISMISS_CENTRE_1, 69, 3},
    {IDB_DISMISS_CENTRE_2, 69, 3},
    {IDB_DISMISS_LEFT_1, 88, 5},
    {IDB_DISMISS_LEFT_2, 88, 5},
    {IDB_DISMISS_RIGHT_1, 87, 5},
    {IDB_DISMISS_RIGHT_2, 87, 5},
    {IDB_TURN_RESET_1, 93, 6},
    {IDB_TURN_RESET_2, 93, 6},
    {IDB_DISMISS_WIDE_1, 109, 6},
    {IDB_DISMISS_WIDE_2, 109, 6},
    {IDB_PLAY_AGAIN_1, 25, 13},
    {IDB_PLAY_AGAIN_2, 25, 13},
    {IDB_PLAY_1, 11, 11},
    {IDB_PLAY_2, 11, 11},
    {IDB_PLAYERS_1, 11, 11},
    {IDB_PLAYERS_2, 11, 11},
    {IDB_TRADE_PARTNER_1, 81, 7},
    {IDB_TRADE_PARTNER_2, 81, 7},
    {IDB_TRADE_BOTTOM_A_1, 64, 4},
    {IDB_TRADE_BOTTOM_A_2, 64, 4},
    {IDB_TRADE_TOP_1, 64, 3},
    {IDB_TRADE_TOP_2, 64, 3},
    {IDB_TRADE_MIDDLE_A_1, 64, 4},
    {IDB_TRADE_MIDDLE_A_2, 64, 4},
    {IDB_BAR_TRADE_1, 86, 4},
    {IDB_BAR_TRADE_2, 86, 4},
    {IDB_CASH_OFFER_1, 64, 4},
    {IDB_CASH_OFFER_2, 64, 4},
    {IDB_TRADE_BOTTOM_B_1, 64, 4},
    {IDB_TRADE_BOTTOM_B_2, 64, 4},
    {IDB_AUCTION_BID_1, 57, 3},
    {IDB_AUCTION_BID_2, 57, 3},
    {IDB_AUCTION_PASS_1, 57, 3},
    {IDB_AUCTION_PASS_2, 57, 3},
    {IDB_JAIL_1, 65, 3},
    {IDB_JAIL_2, 65, 3},
    {IDB_USE_CARD_1, 65, 3},
    {IDB_USE_CARD_2, 65, 3},
    {IDB_BAIL_1, 65, 3},
    {IDB_BAIL_2, 65, 3},
    {IDB_BAR1_1, 86, 4},
    {IDB_BAR1_2, 86, 4},
    {IDB_TURN_BUTTON_1, 3, 33},
    {IDB_TURN_BUTTON_2, 3, 33},
    {IDB_BAR4_1, 86, 4},
    {IDB_BAR4_2, 86, 4},
    {IDB_SELECT_DONE_1, 81, 5},
    {IDB_SELECT_DONE_2, 81, 5},
    {IDB_BAR2_1, 86, 4},
    {IDB_BAR2_2, 86, 4},
    {IDB_CONTINUE_1, 11, 11},
    {IDB_CONTINUE_2, 11, 11},
    {IDB_WIDE_BUTTON_1, 154, 5},
    {IDB_WIDE_BUTTON_2, 154, 5},
    {IDB_BAR3_1, 86, 4},
    {IDB_BAR3_2, 86, 4},
    {IDB_NEW_GAME_1, 11, 11},
    {IDB_NEW_GAME_2, 11, 11},
    {IDB_PLAYER1_PANEL, 7, 7},
    {IDB_PLAYER1_PANEL_ALT, 9, 9},
    {IDB_PLAYER4_PANEL, 13, 13},
    {IDB_PLAYER3_PANEL, 13, 13},
    {IDB_PLAYER2_PANEL, 13, 13},
    {IDB_AUCTION, 10, 11},
    {IDB_BAR1_SELECT, 12, 8},
    {IDB_TRADE_DIALOG, 14, 9},
    {IDB_BOARD_SELECT, 20, 9},
    {IDB_BAR3_SELECT, 25, 7},
    {IDB_BAR4_SELECT, 14, 8},
    {IDB_THIRD_PLAYER, 9, 9},
    {IDB_AUTO_PLAY_ONLY, 11, 11},
    // Board scan
    {IDB_REFERENCE_BOARD_1, 459, 458},
    {IDB_REFERENCE_BOARD_2, 459, 458},
    {IDB_MARK_BAR_ACROSS, 30, 7},
    {IDB_MARK_BAR_DOWN, 7, 31},
};
inline constexpr int ScreenTemplateCount = sizeof(ScreenTemplates) / sizeof(ScreenTemplates[0]);

inline constexpr int MaxSamePixelsGroupSize = 5;

// Templates with the same pixels; the first of each group stands for the others.
struct SamePixelsGroup {
    int count;
    int ids[MaxSamePixelsGroupSize];
};

inline constexpr SamePixelsGroup SamePixelsGroups[] = {
    // buttons of the bar under the board: regions 35, 39, 42, 37, 27
    {5, {IDB_BAR1_1, IDB_BAR2_1, IDB_BAR3_1, IDB_BAR4_1, IDB_BAR_TRADE_1}},
    {5, {IDB_BAR1_2, IDB_BAR2_2, IDB_BAR3_2, IDB_BAR4_2, IDB_BAR_TRADE_2}},
    // jail dialog buttons: regions 34, 33, 32
    {3, {IDB_BAIL_1, IDB_USE_CARD_1, IDB_JAIL_1}},
    {3, {IDB_BAIL_2, IDB_USE_CARD_2, IDB_JAIL_2}},
    // auction buttons: regions 30, 31
    {2, {IDB_AUCTION_BID_1, IDB_AUCTION_PASS_1}},
    {2, {IDB_AUCTION_BID_2, IDB_AUCTION_PASS_2}},
    // trade dialog buttons, look B: regions 28, 29
    {2, {IDB_CASH_OFFER_1, IDB_TRADE_BOTTOM_B_1}},
    {2, {IDB_CASH_OFFER_2, IDB_TRADE_BOTTOM_B_2}},
    // trade dialog buttons, look A: regions 26, 24
    {2, {IDB_TRADE_MIDDLE_A_1, IDB_TRADE_BOTTOM_A_1}},
    {2, {IDB_TRADE_MIDDLE_A_2, IDB_TRADE_BOTTOM_A_2}},
    // other players' panel rows: regions 49, 48, 47
    {3, {IDB_PLAYER2_PANEL, IDB_PLAYER3_PANEL, IDB_PLAYER4_PANEL}},
};
inline constexpr int SamePixelsGroupCount = sizeof(SamePixelsGroups) / sizeof(SamePixelsGroups[0]);

// The template with this resource number; null when there is none.
const ScreenTemplate* FindScreenTemplate(int id);

// The first template of the group that shares this template's pixels; the number itself when the
// template has pixels of its own.
int SamePixelsLeader(int id);

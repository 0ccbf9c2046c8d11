// Resource numbers of the program's bitmaps, icons, dialogs and menus.
//
// Template bitmaps of the game's screen elements are named after the element they show; where a
// region searches for two looks of its element, _1 is searched first and _2 second.
#pragma once

// Control panel: dialog, menus, controls and commands
#define IDD_CONTROL_PANEL 102
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_EXPAND 1006
#define IDC_DISPLAY 1009
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_REFER_A_ZORVO 32773
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_GAME_PAGE 32778
#define ID_INSTRUCTIONS 32781
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
// The framework's application-exit command (the tray menu's Exit).
#define ID_TRAY_EXIT 57665

// Icons
#define IDI_PROGRAM 128
#define IDI_TEST_SOUND 133
#define IDI_BROWSE 134

// Button faces, 90 x 28, the label painted on them
#define IDB_COLLAPSE_NORMAL 138
#define IDB_COLLAPSE_HOVER 139
#define IDB_COLLAPSE_PRESSED 140
#define IDB_EXPAND_NORMAL 141
#define IDB_EXPAND_HOVER 142
#define IDB_EXPAND_PRESSED 143
#define IDB_PLAY_HINT_NORMAL 144
#define IDB_PLAY_HINT_HOVER 145
#define IDB_PLAY_HINT_PRESSED 146
#define IDB_SHOW_HINT_NORMAL 147
#define IDB_SHOW_HINT_HOVER 148
#define IDB_SHOW_HINT_PRESSED 149
#define IDB_AUTOPLAY_NORMAL 150
#define IDB_AUTOPLAY_HOVER 151
#define IDB_AUTOPLAY_PRESSED 152
#define IDB_STOP_NORMAL 153
#define IDB_STOP_HOVER 154
#define IDB_STOP_PRESSED 155
#define IDB_STOP_DISABLED 159
#define IDB_COLLAPSE_DISABLED 160
#define IDB_EXPAND_DISABLED 161
#define IDB_PLAY_HINT_DISABLED 162
#define IDB_SHOW_HINT_DISABLED 163
#define IDB_AUTOPLAY_DISABLED 164

// Control panel skin (227 x 328) and the hint display's marker (23 x 23, white transparent)
#define IDB_SKIN 156
#define IDB_HINT_MARKER 158

// Page icon and anchor marks
#define IDB_PAGE_ICON 988
#define IDB_ANCHOR_MARK_1 998
#define IDB_ANCHOR_MARK_2 997
#define IDB_ANCHOR_MARK_3 996

// Fallback marks of the anchor search
#define IDB_FALLBACK_MARK_1 157
#define IDB_FALLBACK_MARK_2 174
#define IDB_FALLBACK_MARK_3 244
#define IDB_FALLBACK_MARK_4 248
#define IDB_FALLBACK_OFFSET_MARK 175
#define IDB_FALLBACK_LOW_MARK_1 212
#define IDB_FALLBACK_LOW_MARK_2 215

// Region templates
#define IDB_CLOSE_1 213
#define IDB_CLOSE_2 214
#define IDB_CLOSE_SIDE_1 254
#define IDB_CLOSE_SIDE_2 255
#define IDB_DISMISS_CENTRE_1 184
#define IDB_DISMISS_CENTRE_2 185
#define IDB_DISMISS_LEFT_1 180
#define IDB_DISMISS_LEFT_2 181
#define IDB_DISMISS_RIGHT_1 187
#define IDB_DISMISS_RIGHT_2 188
#define IDB_TURN_RESET_1 178
#define IDB_TURN_RESET_2 179
#define IDB_DISMISS_WIDE_1 172
#define IDB_DISMISS_WIDE_2 173
#define IDB_PLAY_AGAIN_1 216
#define IDB_PLAY_AGAIN_2 217
#define IDB_PLAY_1 170
#define IDB_PLAY_2 171
#define IDB_PLAYERS_1 245
#define IDB_PLAYERS_2 246
#define IDB_TRADE_PARTNER_1 238
#define IDB_TRADE_PARTNER_2 239
#define IDB_TRADE_BOTTOM_A_1 242
#define IDB_TRADE_BOTTOM_A_2 243
#define IDB_TRADE_TOP_1 240
#define IDB_TRADE_TOP_2 241
#define IDB_TRADE_MIDDLE_A_1 233
#define IDB_TRADE_MIDDLE_A_2 234
#define IDB_BAR_TRADE_1 230
#define IDB_BAR_TRADE_2 231
#define IDB_CASH_OFFER_1 225
#define IDB_CASH_OFFER_2 226
#define IDB_TRADE_BOTTOM_B_1 223
#define IDB_TRADE_BOTTOM_B_2 224
#define IDB_AUCTION_BID_1 220
#define IDB_AUCTION_BID_2 221
#define IDB_AUCTION_PASS_1 218
#define IDB_AUCTION_PASS_2 219
#define IDB_JAIL_1 211
#define IDB_JAIL_2 210
#define IDB_USE_CARD_1 208
#define IDB_USE_CARD_2 209
#define IDB_BAIL_1 206
#define IDB_BAIL_2 207
#define IDB_BAR1_1 202
#define IDB_BAR1_2 203
#define IDB_TURN_BUTTON_1 182
#define IDB_TURN_BUTTON_2 183
#define IDB_BAR4_1 200
#define IDB_BAR4_2 201
#define IDB_SELECT_DONE_1 195
#define IDB_SELECT_DONE_2 196
#define IDB_BAR2_1 193
#define IDB_BAR2_2 194
#define IDB_CONTINUE_1 168
#define IDB_CONTINUE_2 169
#define IDB_WIDE_BUTTON_1 189
#define IDB_WIDE_BUTTON_2 190
#define IDB_BAR3_1 191
#define IDB_BAR3_2 192
#define IDB_NEW_GAME_1 166
#define IDB_NEW_GAME_2 167
#define IDB_PLAYER1_PANEL 228
#define IDB_PLAYER1_PANEL_ALT 232
#define IDB_PLAYER4_PANEL 237
#define IDB_PLAYER3_PANEL 236
#define IDB_PLAYER2_PANEL 229
#define IDB_AUCTION 186
#define IDB_BAR1_SELECT 198
#define IDB_TRADE_DIALOG 222
#define IDB_BOARD_SELECT 235
#define IDB_BAR3_SELECT 199
#define IDB_BAR4_SELECT 227
#define IDB_THIRD_PLAYER 247
#define IDB_AUTO_PLAY_ONLY 249

// Board scan: the two reference boards (459 x 458) and the solid black bars of a highlighted street
#define IDB_REFERENCE_BOARD_1 204
#define IDB_REFERENCE_BOARD_2 256
#define IDB_MARK_BAR_ACROSS 197
#define IDB_MARK_BAR_DOWN 205

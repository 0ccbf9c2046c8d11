// Numbers and flags that the screen reader sets on each reading pass and the turn decision
// reads. All are written and read on the user-interface thread only; all are 0 at start.
#pragma once

#include "framework/CString.h"
#include "framework/PixelGeometry.h"

extern int g_auctionPrice;      // first number of the auction screen; only replaced by a value above 0
extern int g_auctionBid;        // second number of the auction screen; only replaced by a value above 0
extern int g_markClickFlag;     // -1000 once the wide prompt was found, 1000 once code 59 was clicked
extern bool g_bar1SelectEmpty;  // the selection titled by region 51 was seen with no board mark
extern bool g_bar3SelectEmpty;  // the same for region 54
extern bool g_bar4SelectEmpty;  // the same for region 55
extern bool g_tradeDialogSeen;  // the trade dialog was shown since region 17 was last shown
extern bool g_tradeLayout;      // the live street table is laid out for the trade dialog (the reader's own)

// What the click player writes into g_markClickFlag when it reaches the engine point's code.
inline constexpr int EngineClickMarkFlag = 1000;

// The blank state string: empty until the control panel fills it with 60 '.' at its start.
extern CString g_emptyState;

inline constexpr int PlayerClickPointCount = 3;
// Where to click to choose players 2, 3 and 4 (index 0 is player 2), game-window
// coordinates; (0, 0) until the first region layout.
extern PixelPoint g_playerClickPoints[PlayerClickPointCount];

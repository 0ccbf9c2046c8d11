#include "game/ReaderSignals.h"

int g_auctionPrice = 0;
int g_auctionBid = 0;
int g_markClickFlag = 0;
bool g_bar1SelectEmpty = false;
bool g_bar3SelectEmpty = false;
bool g_bar4SelectEmpty = false;
bool g_tradeDialogSeen = false;
bool g_tradeLayout = false;
CString g_emptyState;
PixelPoint g_playerClickPoints[PlayerClickPointCount];

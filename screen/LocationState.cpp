#include "screen/LocationState.h"

HWND g_rememberedGameWindow = nullptr;
bool g_gameLocated = false;
PixelRect g_gameWindowRect;
PixelRect g_prevGameWindowRect;
HWND g_lastGameWindow = nullptr;
bool g_zoomResetPending = false;
uint32_t g_zoomResetTick = 0;
bool g_pageIconSeen = false;
PixelPoint g_pageIconPoint;
int g_anchorSector = 0;
PixelPoint g_anchorHit;
bool g_anchorInLeftThird = false;
int g_anchorMissCount = 0;

// The process-wide state of finding the game: which window was accepted, whether the last search
// found the anchor, the window rectangles of this and the previous call, the zoom reset that is
// due, the page icon, and where the anchor search looks. All zero at start; written only by
// GameScreen::FindGameWindow and GameScreen::Locate (and read by the status text and the game
// statistics). User-interface thread only.
//
// Points are in game-window coordinates; the two window rectangles are screen rectangles.
#pragma once

#include <cstdint>

#include "framework/PixelGeometry.h"

// The platform's window handle, declared as the platform declares it.
struct HWND__;
typedef struct HWND__* HWND;

extern HWND g_rememberedGameWindow;    // the window accepted under the anchor point
extern bool g_gameLocated;             // the last search found the anchor: search the small square next
extern PixelRect g_gameWindowRect;     // the game window's rectangle read by this call
extern PixelRect g_prevGameWindowRect; // and by the previous one
extern HWND g_lastGameWindow;          // the game window of the previous call
extern bool g_zoomResetPending;        // Ctrl+0 is due to the game window
extern uint32_t g_zoomResetTick;       // the tick count when it became due
extern bool g_pageIconSeen;            // the page icon was found by the previous call
extern PixelPoint g_pageIconPoint;     // where
extern int g_anchorSector;             // 0 at start, then 1 to 7: where the anchor search looks
extern PixelPoint g_anchorHit;         // the centre of the anchor search's last template hit
extern bool g_anchorInLeftThird;       // the anchor mark lies in the left third of the window
extern int g_anchorMissCount;          // consecutive calls whose anchor search failed

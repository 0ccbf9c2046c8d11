// Synthetic mouse input through the platform's input injection: the pointer is moved and a
// button pressed at a random point of a region of the game window, as a person would. What the
// platform does with the input is not checked. User-interface thread only.
#pragma once

#include <windows.h>

// Moves the pointer to (x, y) in screen coordinates with one absolute move over the virtual
// screen, so onto any monitor.
void MoveMouseAbs(int x, int y);

// Clicks button (0 left, 1 right, 2 middle; the first two trade places while the system's
// buttons are swapped) at a random point of x1 <= x < x2, y1 <= y < y2 in game-window
// coordinates, twice when doubleClick is set; with restore, puts the pointer back after
// restoreDelayMs. Sleeps moveDelayMs between moving and pressing. Returns false, without
// moving the pointer, for an empty rectangle, a button with no flags or a window that is gone.
bool ClickInRect(HWND window, int x1, int y1, int x2, int y2, int button, bool restore, bool doubleClick,
                 DWORD restoreDelayMs, DWORD moveDelayMs);

// A single click of ClickInRect whose result does not matter to the caller.
void ClickWindowArea(HWND window, int x1, int y1, int x2, int y2, int button, bool restore, DWORD restoreDelayMs,
                     DWORD moveDelayMs);

// Whether the primary (which == 0) or the secondary (any other value) button is down now.
bool IsMouseButtonDown(int which);

// The click player's arithmetic: which rectangle a click code is played in, and the pauses.
#pragma once

#include "framework/PixelGeometry.h"
#include "game/RegionIndex.h"

// Between two codes of one list the player waits g_playSpeed x PlaySpeedStepMs.
inline constexpr int PlaySpeedStepMs = 301;
// After a click the pointer goes back to where it was this much later (not after code 57).
inline constexpr int ClickRestoreDelayMs = 20;
// Code 59 clicks in the square of this half size about the engine point.
inline constexpr int EnginePointHalfSize = 3;

// The rectangle (right and bottom edges excluded from the random point) in which `code` is
// played: the region's own for 0 to 58, the square about the engine point for 59. False for a code
// outside 0 to 59 and for a rectangle without a point (right <= left or bottom <= top).
bool ClickRectOfCode(int code, const PixelRect (&regions)[RegionCount], PixelPoint enginePoint, PixelRect& rect);

// The reading pass's pictures as the hint display draws them: bitmaps (device-independent
// sections, so that keeping one needs no screen context) with white as the transparent colour. Built before the program
// starts, each empty; each deletes its bitmap at exit.
#pragma once

#include "game/RegionIndex.h"
#include "screen/CapturePictures.h"
#include "toolkit/TransBmp_win.h"

// One per region index; each is filled the first time its region is shown and then kept.
extern CTransBmp g_regionSnapshots[RegionCount];
// The latest capture of the board, the trade dialog or the trade partners' area (g_captureRect).
// A capture of the size it already has takes its pixels in place: the bitmap stays the same.
extern CTransBmp g_captureBitmap;

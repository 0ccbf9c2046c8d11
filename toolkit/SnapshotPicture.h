// The screen snapshot as one in-memory picture: the reading pass reads every pixel it needs
// here, with no device context, GDI bitmap or resource load of its own.
//
// The picture is the game window's rectangle at 24 bits, column x and row y counted from the
// window's outer top-left corner (stored bottom row first, as every CxImage). It is refreshed
// once per capture, right after the screen snapshot, and its block is kept between captures.
// User-interface thread only.
#pragma once

#include "toolkit/ImageBuffer.h"

CxImage& SnapshotPicture();

// Cutting a rectangle of the game window out of the snapshot picture, as the window captures
// of the reading pass see it: the board for the scan, the number rectangles, the region
// snapshots and the miniature.
#pragma once

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

// Makes `cut` a 24-bit picture of exactly (right - left + 1) x (bottom - top + 1) pixels (right and
// bottom edges included) holding the rectangle of `picture` (window coordinates); whatever part of
// the rectangle lies outside the picture is black. A `cut` of that size already keeps its block,
// so that a picture cut on every pass costs no allocation. False, with `cut` empty, for a
// rectangle with right < left or bottom < top, or one too large to allocate.
bool CutPictureRect(const CxImage& picture, const PixelRect& rect, CxImage& cut);

// The anchor search of the location, on the snapshot picture: which part of the window is
// searched, the page icon, the anchor mark with the two colour counts that confirm it, and the
// fallback marks. Points and rectangles are in game-window coordinates, right and bottom edges
// included; searches see only the part of a rectangle that lies in the picture.
// User-interface thread only (the searches use g_colorTolerance and leave it at 2).
#pragma once

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

// The sector after `sector` (1 to 6 in turn, 1 after 6 and at start), or 7 while located.
int NextAnchorSector(int sector, bool located);

// The sector's rectangle in a window `width` x `height`: the four quarters, the vertical and the
// horizontal middle strips, and for 7 the square about `hit`.
PixelRect AnchorSectorRect(int sector, int width, int height, PixelPoint hit);

// Searches the anchor mark templates in their order in `rect`; the centre of the first one found
// goes to `hit`. False, `hit` unchanged, when none is found.
bool FindAnchorMark(const CxImage& picture, const PixelRect& rect, PixelPoint& hit);

// The dark bar right of the mark and the orange mark below (or above) it, about the mark found at
// `hit`; the orange is counted within the current g_colorTolerance.
bool ConfirmAnchorMark(const CxImage& picture, PixelPoint hit);

// The fallback marks in table order in `rect`, each at its row's tolerance; the first hit goes to
// `hit` and the anchor it gives to `anchor`. False when none is found.
bool FindFallbackAnchor(const CxImage& picture, const PixelRect& rect, PixelPoint& hit, PixelPoint& anchor);

// The searches of one location call on the picture of a window `windowWidth` wide: the page icon
// in the right strip (g_pageIconSeen, g_pageIconPoint), then the anchor mark in `sector`
// (g_anchorHit, g_anchorInLeftThird), then the fallback marks. True with the anchor when one of
// them gives it.
bool SearchAnchor(const CxImage& picture, int windowWidth, const PixelRect& sector, PixelPoint& anchor);

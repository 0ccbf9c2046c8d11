// Which browser windows get the zoom reset and the page resize, and the resize itself: plain
// functions of the window's class name and rectangles, so that the decisions can be checked
// without a window. Rectangles are screen rectangles with exclusive right and bottom, as the
// window system gives them.
#pragma once

#include "framework/PixelGeometry.h"

// The frame class of the browser kind that hosts its page in a child titled EdgeChildTitle; such
// a window qualifies only when it has that child.
bool IsEdgeFrameClass(const char* className);

// Ctrl+0 goes to the known browsers by class name alone (and to the Edge frame with its child).
bool ZoomResetClass(const char* className);

// The page is resized only for this class (and the Edge frame with its child).
bool PageResizeClass(const char* className);

// The page height the Edge page is brought to: the page icon's height inside the page plus
// EdgePageHeightBelowIcon. `iconY` is in game-window coordinates.
int EdgePageTargetHeight(int iconY, int windowTop, int pageTop);

// What one call does to the window: a height correction (which also makes the page
// PageHeightFixExtraWidth wider than PageWidth), else a width correction, else nothing.
struct PageResize {
    bool resize = false;
    int width = 0; // the window's new outer size
    int height = 0;
};
PageResize DecidePageResize(const PixelRect& window, const PixelRect& page, int targetHeight);

// The pictures the reading pass keeps for the hint display: one snapshot per region, taken the
// first time the region is shown, and the capture picture (the board, the trade dialog or the
// trade partners' area) with its rectangle. The pass cuts them from the snapshot picture; where
// they are kept is the platform's: device bitmaps in CTransBmp on Windows (CapturePictures_win.h),
// the cut pictures themselves in the host build's tests (CapturePictures_host.h).
// User-interface thread only.
#pragma once

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"

// The capture picture's rectangle in game-window coordinates, edges included; (0, 0, 0, 0) until
// the first capture.
extern PixelRect g_captureRect;

// Whether the region's snapshot holds a picture.
bool HasRegionSnapshot(int region);
// Keeps a copy of `picture` as the region's snapshot.
void KeepRegionSnapshot(int region, const CxImage& picture);
// Replaces the capture picture with a copy of `picture`; an empty one leaves none. A capture
// picture of the same size takes the new pixels in place.
void KeepCapturePicture(const CxImage& picture);

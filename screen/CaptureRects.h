// The rectangles the reading pass captures as the hint display's miniature, as offsets from the
// anchor (left and right from its x, top and bottom from its y), right and bottom edges included.
// When several are captured in one pass the last stands: trade partners over trade dialog over board.
#pragma once

#include "framework/PixelGeometry.h"

// The board: 459 x 458 pixels, the size of the reference boards; also the board scan's capture.
inline constexpr PixelRect BoardCaptureRect{-52, -208, 406, 249};
// The trade dialog from above its first colour group's cards (their probes lie at -74) to below its last.
inline constexpr PixelRect TradeDialogCaptureRect{54, -80, 300, 61};
inline constexpr PixelRect TradePartnerCaptureRect{416, -59, 696, 67};

// The hint display's portable rules: where each click code's marker goes on the display, which
// picture the display shows for a state string, and when the marker is drawn and cleared.
// Points are display pixels; the capture rectangle and the engine point are game-window pixels
// with the rectangle's right and bottom edges included.
#pragma once

#include <array>

#include "engine/ClickList.h"
#include "framework/CString.h"
#include "framework/PixelGeometry.h"

inline constexpr int DisplayPoints = 60;
using HintPointTable = std::array<PixelPoint, DisplayPoints>;

inline constexpr PixelPoint NoHintPoint{-1, -1};
// The top-left corner of the game's miniature in the display, and its largest size.
inline constexpr PixelPoint ThumbOrigin{1, 6};
inline constexpr int ThumbMaxWidth = 210;
inline constexpr int ThumbMaxHeight = 160;
// The marker is 23 x 23; its top-left corner is this far up and left of the hint point.
inline constexpr int MarkerOffset = 12;
// The display's background is the skin from this point.
inline constexpr PixelPoint DisplaySkinOrigin{8, 11};

// The display point of every click code 0 to 59.
HintPointTable InitPositionTable();

// The size the miniature of the capture is drawn at.
PixelPoint ThumbSize(const PixelRect& capture);

// The hint point of a click list: its first code's point; NoHintPoint for an empty list.
PixelPoint HintPointOf(const ClickList& clicks, const HintPointTable& table, const PixelRect& capture,
                       const PixelPoint& enginePoint);

struct DisplayPicture {
    enum Kind { None, Snapshot, Miniature };
    Kind kind = None;
    int region = -1; // the snapshot's region, for Snapshot
};

// The one picture the display shows for a 60-character state string and the hint point.
DisplayPicture ChooseDisplayPicture(const CString& state, const PixelPoint& hint, const HintPointTable& table);

// The blink and lifetime of a hint, process-wide like the one display.
extern bool g_blinkPhase;
extern int g_paintsSinceHint;
extern PixelPoint g_prevHintPoint;

// Records a new hint point (SetHint): restarts the count, and the blink phase when it moved.
void NoteNewHint(const PixelPoint& hint);
// One paint of a non-empty state: true when the marker is drawn this time. The hint point is
// cleared once it has lived its paints; the count and the blink phase move on.
bool PaintHintMarker(PixelPoint& hint, bool alwaysHint);

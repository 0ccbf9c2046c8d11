// The arithmetic of synthetic mouse input: absolute pointer coordinates, which button's flags
// a click sends, the random click point and hold, and which key state tells a button is down.
#pragma once

#include <cstdint>

#include "framework/PixelGeometry.h"

// The platform's mouse input flags.
constexpr std::uint32_t MouseMoveFlag = 0x0001;
constexpr std::uint32_t MouseAbsoluteFlag = 0x8000;
constexpr std::uint32_t MouseVirtualDeskFlag = 0x4000; // absolute coordinates span every monitor
constexpr std::uint32_t MouseLeftDownFlag = 0x0002;
constexpr std::uint32_t MouseLeftUpFlag = 0x0004;
constexpr std::uint32_t MouseRightDownFlag = 0x0008;
constexpr std::uint32_t MouseRightUpFlag = 0x0010;
constexpr std::uint32_t MouseMiddleDownFlag = 0x0020;
constexpr std::uint32_t MouseMiddleUpFlag = 0x0040;

// Click buttons: 0 left, 1 right, 2 middle.
constexpr int LeftClickButton = 0;
constexpr int RightClickButton = 1;
constexpr int MiddleClickButton = 2;

// Virtual keys of the two buttons whose state IsMouseButtonDown reads.
constexpr int LeftButtonKey = 1;
constexpr int RightButtonKey = 2;

// A screen coordinate as an absolute input coordinate over the virtual screen, the rectangle that
// holds every monitor: `origin` is its left (or top) edge in screen coordinates, negative when a
// monitor lies left of (or above) the primary one, and `size` its width (or height). The platform
// puts the pointer on pixel origin + floor(absolute x size / 65536); the result is the middle of
// the absolute coordinates that land on `position`, floor((2 (position - origin) + 1) x 65536 /
// (2 size)), so that the pointer lands exactly there. A size of 0 or less gives 0; results beyond
// the int range are held at its ends.
int AbsoluteMouseCoordinate(int position, int origin, int size);

// With the system's buttons swapped every button but the middle one trades places: 0 becomes 1
// and any other value 0, so that button 0 always presses the user's primary button.
int EffectiveClickButton(int button, bool buttonsSwapped);

struct MouseButtonFlags {
    std::uint32_t down = 0;
    std::uint32_t up = 0;
};

// The down and up flags of click button 0, 1 or 2; false for any other value.
bool FlagsOfClickButton(int button, MouseButtonFlags& flags);

// Draws x = random() % (x2 - x1) + x1, then y = random() % (y2 - y1) + y1: a point of the
// rectangle without its right column and bottom row. An empty rectangle (x2 <= x1 or
// y2 <= y1) has no such point: false, and nothing is drawn.
using RandomDraw = int (*)();
bool PickClickPoint(int x1, int y1, int x2, int y2, RandomDraw random, PixelPoint& point);

// How long a button is held, 8 to 15 ms, from one draw of the generator.
inline unsigned ClickHoldMs(int draw) { return 8u + static_cast<unsigned>(draw & 7); }

// The virtual key of the primary button (which == 0) or the secondary one (any other value).
int MouseButtonKey(int which, bool buttonsSwapped);

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "toolkit/InputMath.h"

namespace {

// Virtual screens of one or two monitors, in screen coordinates: the primary one at (0, 0), the
// second one left of, right of or above it.
struct VirtualScreenCase {
    const char* layout;
    int origin, size; // one axis
};
const VirtualScreenCase VirtualScreens[] = {
    {"primary only, 1920 wide", 0, 1920},
    {"primary only, 1000 high", 0, 1000},
    {"1280 left of 1920", -1280, 3200},
    {"1366 left of 1920", -1366, 3286},
    {"1920 right of 1920", 0, 3840},
    {"1080 above 1080", -1080, 2160},
    {"one pixel", 0, 1},
    {"three pixels", -2, 3},
};

// Where the platform puts the pointer for an absolute coordinate.
long long PixelOfAbsolute(int absolute, const VirtualScreenCase& screen)
{
    const long long scaled = static_cast<long long>(absolute) * screen.size;
    return screen.origin + (scaled >= 0 ? scaled / 65536 : -((-scaled + 65535) / 65536));
}

} // namespace

TEST(AbsoluteMouseCoordinate, EveryPixelOfTheVirtualScreenIsHitExactly)
{
    for (const VirtualScreenCase& screen : VirtualScreens) {
        for (int position = screen.origin; position < screen.origin + screen.size; ++position) {
            const int absolute = AbsoluteMouseCoordinate(position, screen.origin, screen.size);
            ASSERT_GE(absolute, 0) << screen.layout << ", " << position;
            ASSERT_LE(absolute, 65535) << screen.layout << ", " << position;
            ASSERT_EQ(PixelOfAbsolute(absolute, screen), position) << screen.layout << ", " << absolute;
        }
    }
}

TEST(AbsoluteMouseCoordinate, MiddleOfTheValuesThatLandOnThePixel)
{
    struct Case {
        int position, origin, size, expected;
    };
    const Case cases[] = {
        {0, 0, 1920, 17},
        {1, 0, 1920, 51},
        {959, 0, 1920, 32750},
        {1919, 0, 1920, 65518},
        {-1280, -1280, 3200, 10},
        {-1, -1280, 3200, 26204},
        {0, -1280, 3200, 26224},
        {1919, -1280, 3200, 65525},
        {1920, 0, 3840, 32776},
        {3839, 0, 3840, 65527},
        {-1080, -1080, 2160, 15},
        {0, -1080, 2160, 32783},
        {0, 0, 1, 32768},
        // Beyond the virtual screen: on the same line, for the platform to hold at the edge, and
        // within the int range.
        {-1, 0, 1600, -21},
        {1600, 0, 1600, 65556},
        {5, 0, 1, 360448},
        {INT_MAX, 0, 1600, INT_MAX},
        {INT_MIN, 0, 1600, INT_MIN},
        {INT_MAX, INT_MIN, 1, INT_MAX},
        // No screen.
        {5, 0, 0, 0},
        {5, 0, -3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbsoluteMouseCoordinate(c.position, c.origin, c.size), c.expected)
            << c.position << " of " << c.origin << " + " << c.size;
    }
}

TEST(ClickButtons, SwappedButtonsTradeLeftAndRightButNeverMiddle)
{
    struct Case {
        int button;
        bool swapped;
        int effective;
        std::uint32_t down, up;
    };
    const Case cases[] = {
        {0, false, 0, 0x0002, 0x0004}, {1, false, 1, 0x0008, 0x0010}, {2, false, 2, 0x0020, 0x0040},
        {0, true, 1, 0x0008, 0x0010},  {1, true, 0, 0x0002, 0x0004},  {2, true, 2, 0x0020, 0x0040},
        {7, true, 0, 0x0002, 0x0004},  {-1, true, 0, 0x0002, 0x0004},
    };
    for (const Case& c : cases) {
        const int effective = EffectiveClickButton(c.button, c.swapped);
        EXPECT_EQ(effective, c.effective) << c.button << " swapped " << c.swapped;
        MouseButtonFlags flags;
        ASSERT_TRUE(FlagsOfClickButton(effective, flags));
        EXPECT_EQ(flags.down, c.down) << c.button << " swapped " << c.swapped;
        EXPECT_EQ(flags.up, c.up) << c.button << " swapped " << c.swapped;
    }
}

TEST(ClickButtons, UnknownButtonHasNoFlags)
{
    MouseButtonFlags flags{0xAA, 0xBB};
    for (int button : {3, 7, -1}) {
        EXPECT_FALSE(FlagsOfClickButton(EffectiveClickButton(button, false), flags)) << button;
    }
}

TEST(MouseButtonKey, PrimaryIsTheRightButtonWhileSwapped)
{
    EXPECT_EQ(MouseButtonKey(0, false), LeftButtonKey);
    EXPECT_EQ(MouseButtonKey(1, false), RightButtonKey);
    EXPECT_EQ(MouseButtonKey(5, false), RightButtonKey);
    EXPECT_EQ(MouseButtonKey(0, true), RightButtonKey);
    EXPECT_EQ(MouseButtonKey(1, true), LeftButtonKey);
    EXPECT_EQ(MouseButtonKey(-3, true), LeftButtonKey);
}

namespace {

// A generator that yields 0, 1, 2, ...
int g_nextDraw = 0;
int CountingDraw() { return g_nextDraw++; }

// One that yields 0, 0, 1, 1, 2, 2, ...: x and y each see every remainder of a small range.
int g_pairedDraws = 0;
int PairedDraw() { return g_pairedDraws++ / 2; }

int g_draws = 0;
int CountedZeroDraw()
{
    ++g_draws;
    return 0;
}

} // namespace

TEST(PickClickPoint, CoversTheRectangleButItsRightColumnAndBottomRow)
{
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{100, 200, 101, 201}, {10, 20, 17, 23}, {-5, -9, 2, -1}, {0, 0, 1, 5}};
    for (const Case& c : cases) {
        g_pairedDraws = 0;
        int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (int i = 0; i < 200; ++i) {
            PixelPoint p;
            ASSERT_TRUE(PickClickPoint(c.x1, c.y1, c.x2, c.y2, PairedDraw, p));
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        EXPECT_EQ(minX, c.x1);
        EXPECT_EQ(maxX, c.x2 - 1);
        EXPECT_EQ(minY, c.y1);
        EXPECT_EQ(maxY, c.y2 - 1);
    }
}

TEST(PickClickPoint, DrawsXThenYFromTheGenerator)
{
    g_nextDraw = 13;
    PixelPoint p;
    ASSERT_TRUE(PickClickPoint(100, 50, 110, 53, CountingDraw, p));
    EXPECT_EQ(p.x, 13 % 10 + 100);
    EXPECT_EQ(p.y, 14 % 3 + 50);
    EXPECT_EQ(g_nextDraw, 15);
}

TEST(PickClickPoint, EmptyRectangleHasNoPointAndDrawsNothing)
{
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{10, 10, 10, 20}, {10, 10, 20, 10}, {10, 10, 9, 20}, {10, 10, 20, 5}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        g_draws = 0;
        PixelPoint p{-7, -7};
        EXPECT_FALSE(PickClickPoint(c.x1, c.y1, c.x2, c.y2, CountedZeroDraw, p));
        EXPECT_EQ(g_draws, 0);
        EXPECT_EQ(p, (PixelPoint{-7, -7}));
    }
}

TEST(PickClickPoint, RectangleWiderThanTheIntRange)
{
    g_nextDraw = 5;
    PixelPoint p;
    ASSERT_TRUE(PickClickPoint(INT_MIN, INT_MIN, INT_MAX, INT_MAX, CountingDraw, p));
    EXPECT_EQ(p, (PixelPoint{INT_MIN + 5, INT_MIN + 6}));
}

TEST(ClickHoldMs, EightToFifteen)
{
    EXPECT_EQ(ClickHoldMs(0), 8u);
    EXPECT_EQ(ClickHoldMs(7), 15u);
    EXPECT_EQ(ClickHoldMs(8), 8u);
    EXPECT_EQ(ClickHoldMs(32767), 15u);
    EXPECT_EQ(ClickHoldMs(12345), 8u + (12345 & 7));
}

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "toolkit/InputMath.h"

TEST(AbsoluteMouseCoordinate, ScalesAcrossTheScreen)
{
    struct Case {
        int position, screenSize, expected;
    };
    const Case cases[] = {
        {0, 1920, 0},         {959, 1920, 32750},   {1919, 1920, 65535}, {1, 1920, 34},
        {0, 1600, 0},         {800, 1600, 32787},   {1599, 1600, 65535}, {999, 1000, 65535},
        {500, 1000, 32800},   {-10, 1600, -409},    {2, 2, 131070},      {5, 1, 0},
        {5, 0, 0},            {INT_MAX, 1600, INT_MAX}, {INT_MIN, 1600, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbsoluteMouseCoordinate(c.position, c.screenSize), c.expected)
            << c.position << " of " << c.screenSize;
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

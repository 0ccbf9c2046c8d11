#include <gtest/gtest.h>

#include <climits>

#include "toolkit/Geometry.h"

TEST(Geometry, PointsEqualComparesBothCoordinates)
{
    EXPECT_TRUE(PointsEqual({3, -4}, {3, -4}));
    EXPECT_FALSE(PointsEqual({3, -4}, {3, 4}));
    EXPECT_FALSE(PointsEqual({3, -4}, {-3, -4}));
}

TEST(Geometry, PointDistance)
{
    struct Case {
        PixelPoint p1, p2;
        float expected;
    };
    const Case cases[] = {
        {{0, 0}, {3, 4}, 5.0f},
        {{3, 4}, {0, 0}, 5.0f},
        {{-7, 2}, {-7, 2}, 0.0f},
        {{10, 10}, {13, 6}, 5.0f},
        // Squares beyond 32 bits: the distance is still the true one.
        {{0, 0}, {60000, 80000}, 100000.0f},
        {{INT_MIN, 0}, {INT_MAX, 0}, 4294967295.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PointDistance(c.p1, c.p2), c.expected)
            << "(" << c.p1.x << "," << c.p1.y << ")-(" << c.p2.x << "," << c.p2.y << ")";
    }
}

TEST(Geometry, IsPointInWindowRectIncludesTheFarColumnAndRow)
{
    const PixelRect window800x600{200, 100, 1000, 700};
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, true},     {800, 600, true},  {799, 599, true}, {801, 0, false},
        {-1, 0, false},   {0, -1, false},    {0, 601, false},  {400, 300, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInWindowRect(window800x600, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(Geometry, OffsetAndNormalize)
{
    struct Case {
        PixelRect actual;
        PixelRect expected;
    };
    const Case cases[] = {
        {OffsetRectX({10, 20, 30, 50}, 7), {17, 20, 37, 50}},
        {OffsetRectX({10, 20, 30, 50}, -15), {-5, 20, 15, 50}},
        {OffsetRectY({10, 20, 30, 50}, 7), {10, 27, 30, 57}},
        {OffsetRectY({10, 20, 30, 50}, -25), {10, -5, 30, 25}},
        {NormalizeRect({10, 20, 30, 50}), {0, 0, 20, 30}},
        {NormalizeRect({-10, -20, 5, 3}), {0, 0, 15, 23}},
        {NormalizeRect({0, 0, 9, 4}), {0, 0, 9, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.actual.left << "," << c.actual.top << "," << c.actual.right << ","
                                        << c.actual.bottom;
    }
}

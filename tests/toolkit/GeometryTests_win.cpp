#include <gtest/gtest.h>

#include <windows.h>

#include "TestWindows_win.h"
#include "toolkit/Geometry_win.h"

TEST(WindowGeometry, WindowPointsBecomeScreenPointsFromTheOuterCorner)
{
    TestWindow window("VantrelTestGeometry", "Geometry", TestTopLevelStyle, 123, 77, 800, 600);
    ASSERT_NE(window.Handle(), nullptr);
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(window.Handle(), &rect));
    POINT clientOrigin{0, 0};
    ClientToScreen(window.Handle(), &clientOrigin);
    // The frame sets the client area apart, so the outer corner is what is being tested.
    ASSERT_NE(clientOrigin, (POINT{rect.left, rect.top}));

    for (const POINT p : {POINT{0, 0}, POINT{100, 200}, POINT{-5, 799}}) {
        POINT inPlace = p;
        WindowPointToScreen(window.Handle(), inPlace);
        const POINT expected{rect.left + p.x, rect.top + p.y};
        EXPECT_EQ(inPlace, expected);
        EXPECT_EQ(WindowPointToScreenPos(window.Handle(), p.x, p.y), expected);
    }
}

TEST(WindowGeometry, IsPointInWindowIncludesTheFarColumnAndRow)
{
    TestWindow window("VantrelTestGeometry", "Geometry", TestTopLevelStyle, 300, 150, 800, 600);
    ASSERT_NE(window.Handle(), nullptr);
    struct Case {
        int x, y;
        bool inside;
    };
    for (const Case c : {Case{800, 600, true}, Case{0, 0, true}, Case{801, 0, false}, Case{-1, 0, false},
                         Case{0, 601, false}}) {
        EXPECT_EQ(IsPointInWindow(window.Handle(), c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    EXPECT_FALSE(IsPointInWindow(nullptr, 0, 0));
}

TEST(WindowGeometry, PlatformPointAndRectangleForms)
{
    EXPECT_TRUE(PointsEqual(POINT{4, 9}, POINT{4, 9}));
    EXPECT_FALSE(PointsEqual(POINT{4, 9}, POINT{9, 4}));
    EXPECT_FLOAT_EQ(PointDistance(POINT{0, 0}, POINT{3, 4}), 5.0f);
    struct Case {
        RECT actual, expected;
    };
    const RECT rect{10, 20, 30, 50};
    for (const Case& c : {Case{NormalizeRect(rect), {0, 0, 20, 30}}, Case{OffsetRectX(rect, 5), {15, 20, 35, 50}},
                          Case{OffsetRectY(rect, -5), {10, 15, 30, 45}}}) {
        EXPECT_TRUE(EqualRect(&c.actual, &c.expected))
            << c.actual.left << "," << c.actual.top << "," << c.actual.right << "," << c.actual.bottom;
    }
}

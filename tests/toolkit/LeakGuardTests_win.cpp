#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

#include "framework/CGdiObject_win.h"
#include "tests/support/FreeGdiHandles_win.h"
#include "tests/toolkit/PatternWindow_win.h"
#include "toolkit/Capture_win.h"
#include "toolkit/PixelSearch_win.h"

namespace {

// The project's leak guard: a reading pass's GDI work, many times over, must give back every
// handle it takes.
TEST(GdiLeakGuard, ReadingPassesGiveBackEveryHandle)
{
    PatternWindow window(40, 40, 48, 30);
    CBitmap templ(WindowPatternBitmap(20, 10, 4, 3));

    const int before = FreeGdiHandles();
    ASSERT_GT(before, 1000);
    // At the cap the platform never refused, and equal counts would prove nothing.
    ASSERT_LT(before, FreeGdiHandlesCap);
    int found = 0;
    for (int round = 0; round < 10000; ++round) {
        RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
        HBITMAP region = nullptr;
        CaptureRegion(window.Handle(), 2, 3, 41, 26, region, false);
        POINT point{0, 0};
        found += FindBitmapInWindow(window.Handle(), templ, point, 0, 0, 47, 29, false, false);
        HBITMAP binary = region;
        BinarizeBitmap(region, WindowPattern(5, 5), RGB(0, 0, 0), binary, 0);
        uint32_t hash = 0;
        BitmapPixelCrc(binary, hash);
        HBITMAP diff = nullptr;
        DiffBitmaps(binary, g_screenSnapshot, diff, 10, 0, 0);
        DeleteObject(binary);
        DeleteObject(diff);
    }
    DeleteObject(g_screenSnapshot);
    g_screenSnapshot = nullptr;
    EXPECT_EQ(found, 10000);
    const int after = FreeGdiHandles();
    EXPECT_EQ(after, before);
    RecordProperty("FreeGdiHandlesBefore", before);
    RecordProperty("FreeGdiHandlesAfter", after);
    std::printf("free GDI handles: %d before, %d after 10000 rounds\n", before, after);
}

} // namespace

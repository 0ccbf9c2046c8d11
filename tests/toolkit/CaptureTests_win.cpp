#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <vector>

#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "tests/toolkit/PatternWindow_win.h"
#include "toolkit/Capture_win.h"
#include "toolkit/PictureRegions.h"
#include "toolkit/PixelSearch_win.h"
#include "toolkit/SnapshotPicture.h"
#include "toolkit/SnapshotPicture_win.h"

namespace {

const COLORREF Green = RGB(0, 255, 0);
const COLORREF Red = RGB(255, 0, 0);

// Our window at screen (100, 100), 848 x 600 like the game page; the snapshot is dropped after.
class ScreenCapture : public testing::Test {
protected:
    void TearDown() override
    {
        if (g_screenSnapshot)
            DeleteObject(g_screenSnapshot);
        g_screenSnapshot = nullptr;
    }
    PatternWindow window{100, 100, 848, 600};
};

TEST_F(ScreenCapture, SnapshotIsOneLargerThanTheWindowAndStartsAtItsCorner)
{
    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    const SIZE size = GetBitmapSize(g_screenSnapshot);
    EXPECT_EQ(size.cx, 849);
    EXPECT_EQ(size.cy, 601);
    const POINT probes[] = {{0, 0}, {1, 0}, {0, 1}, {847, 599}, {301, 77}};
    for (const POINT& p : probes)
        EXPECT_EQ(BitmapPixel(g_screenSnapshot, p.x, p.y), WindowPattern(p.x, p.y)) << p.x << "," << p.y;

    HBITMAP first = g_screenSnapshot;
    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    BITMAP description;
    EXPECT_EQ(GetObjectA(first, sizeof description, &description), 0) << "the old snapshot is deleted";
    EXPECT_NE(GetObjectA(g_screenSnapshot, sizeof description, &description), 0);
}

// A window partly beyond the screen's edge: its snapshot holds what the screen shows of it, and
// black where the screen ends.
TEST_F(ScreenCapture, SnapshotOfAWindowPartlyOffTheScreenHoldsItsShownPart)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* edge;
        POINT at;    // where the window goes
        POINT shown; // a window pixel on the screen
        POINT off;   // a window pixel beyond the screen
    };
    const Case cases[] = {
        {"left", {-100, 100}, {100, 50}, {99, 50}},
        {"right", {screenWidth - 300, 100}, {299, 50}, {300, 50}},
        {"bottom", {100, screenHeight - 200}, {50, 199}, {50, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        SetWindowPos(window.Handle(), nullptr, c.at.x, c.at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(window.Handle(), nullptr, FALSE);
        UpdateWindow(window.Handle());
        GdiFlush();
        // The X server shows the moved window a moment later.
        for (int attempt = 0; attempt < 100; ++attempt) {
            RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
            if (BitmapPixel(g_screenSnapshot, c.shown.x, c.shown.y) == WindowPattern(c.shown.x, c.shown.y))
                break;
            Sleep(10);
        }
        EXPECT_EQ(GetBitmapSize(g_screenSnapshot).cx, 849);
        EXPECT_EQ(BitmapPixel(g_screenSnapshot, c.shown.x, c.shown.y), WindowPattern(c.shown.x, c.shown.y));
        EXPECT_EQ(BitmapPixel(g_screenSnapshot, c.off.x, c.off.y), RGB(0, 0, 0));
    }
    SetWindowPos(window.Handle(), nullptr, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    window.Repaint();
}

TEST_F(ScreenCapture, CapturesIncludeTheirRightAndBottomEdges)
{
    struct Case {
        HWND window;
        RECT rect;
        POINT windowCorner;
    } cases[] = {
        {GetDesktopWindow(), {110, 120, 110, 120}, {10, 20}}, // screen coordinates, 1 x 1
        {window.Handle(), {10, 20, 10, 20}, {10, 20}},        // window coordinates
        {window.Handle(), {33, 44, 51, 50}, {33, 44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top);
        HBITMAP bitmap = nullptr;
        EXPECT_TRUE(CaptureWindowRect(c.window, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, bitmap, false));
        CBitmap owned(bitmap);
        const SIZE size = GetBitmapSize(bitmap);
        EXPECT_EQ(size.cx, c.rect.right - c.rect.left + 1);
        EXPECT_EQ(size.cy, c.rect.bottom - c.rect.top + 1);
        EXPECT_EQ(BitmapPixel(bitmap, 0, 0), WindowPattern(c.windowCorner.x, c.windowCorner.y));
        EXPECT_EQ(BitmapPixel(bitmap, size.cx - 1, size.cy - 1),
                  WindowPattern(c.windowCorner.x + size.cx - 1, c.windowCorner.y + size.cy - 1));
    }
}

TEST_F(ScreenCapture, RegionsOfOtherWindowsAreCutFromTheSnapshot)
{
    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    // Paint over the window: a crop still shows the moment of the snapshot.
    {
        ScopedWindowDC dc(window.Handle());
        PatBlt(dc, 0, 0, 200, 200, BLACKNESS);
    }
    for (HWND handle : {window.Handle(), static_cast<HWND>(nullptr)}) {
        HBITMAP region = nullptr;
        CaptureRegion(handle, 5, 7, 104, 56, region, true);
        CBitmap owned(region);
        const SIZE size = GetBitmapSize(region);
        EXPECT_EQ(size.cx, 100);
        EXPECT_EQ(size.cy, 50);
        EXPECT_EQ(BitmapPixel(region, 0, 0), WindowPattern(5, 7));
        EXPECT_EQ(BitmapPixel(region, 99, 49), WindowPattern(104, 56));
    }
    window.Repaint();
}

TEST_F(ScreenCapture, FramesShowOnTheScreenButNotInTheCapture)
{
    HBITMAP framed = nullptr;
    ASSERT_TRUE(CaptureWindowRect(window.Handle(), 10, 10, 29, 19, framed, true));
    CBitmap ownedFramed(framed);
    HBITMAP after = nullptr;
    ASSERT_TRUE(CaptureWindowRect(window.Handle(), 10, 10, 29, 19, after, false));
    CBitmap ownedAfter(after);
    const POINT border[] = {{0, 0}, {19, 0}, {19, 9}, {0, 9}, {7, 0}, {0, 4}};
    for (const POINT& p : border) {
        EXPECT_EQ(BitmapPixel(framed, p.x, p.y), WindowPattern(10 + p.x, 10 + p.y)) << p.x << "," << p.y;
        EXPECT_EQ(BitmapPixel(after, p.x, p.y), Green) << p.x << "," << p.y;
    }
    EXPECT_EQ(BitmapPixel(after, 1, 1), WindowPattern(11, 11));
    window.Repaint();
}

TEST_F(ScreenCapture, WindowSearchGivesWindowCoordinatesAndMarksTheScreen)
{
    // The template is the window's own 6 x 5 block at (130, 70).
    CBitmap templ(WindowPatternBitmap(130, 70, 6, 5));

    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    POINT point{7, 7};
    ASSERT_TRUE(FindBitmapInWindow(window.Handle(), templ, point, 100, 50, 199, 89, false, false));
    EXPECT_EQ(point.x, 133);
    EXPECT_EQ(point.y, 72);
    point = POINT{7, 7};
    EXPECT_FALSE(FindBitmapInWindow(window.Handle(), templ, point, 140, 50, 199, 89, false, false));
    EXPECT_EQ(point.x, 7);

    // The desktop is searched live, in screen coordinates.
    point = POINT{7, 7};
    ASSERT_TRUE(FindBitmapInWindowFuzzy(GetDesktopWindow(), templ, point, 200, 150, 299, 189, false, false, 10));
    EXPECT_EQ(point.x, 233);
    EXPECT_EQ(point.y, 172);

    // The frames go on the live window, after the capture.
    point = POINT{7, 7};
    ASSERT_TRUE(FindBitmapInWindow(window.Handle(), templ, point, 100, 50, 199, 89, true, true));
    EXPECT_EQ(point.x, 133);
    HBITMAP marked = nullptr;
    CaptureWindowRect(window.Handle(), 100, 50, 199, 89, marked, false);
    CBitmap ownedMarked(marked);
    EXPECT_EQ(BitmapPixel(marked, 0, 0), Green);                     // the region's corner
    EXPECT_EQ(BitmapPixel(marked, 133 - 3 - 100, 72 - 2 - 50), Red); // the match's corner
    EXPECT_EQ(BitmapPixel(marked, 133 - 100, 72 - 50), WindowPattern(133, 72));
    window.Repaint();

    EXPECT_EQ(CountColorPixelsInWindow(window.Handle(), WindowPattern(5, 7), 5, 7, 5, 7, 0), 1);
}

TEST_F(ScreenCapture, SnapshotPictureKeepsItsBlockAndHoldsTheSnapshotsPixels)
{
    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    ASSERT_TRUE(RefreshSnapshotPicture(g_screenSnapshot));
    const CxImage& picture = SnapshotPicture();
    const uint8_t* block = picture.GetBits(0);
    ASSERT_EQ(picture.GetWidth(), 849u);
    ASSERT_EQ(picture.GetHeight(), 601u);

    // The next capture fills the same block.
    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    ASSERT_TRUE(RefreshSnapshotPicture(g_screenSnapshot));
    EXPECT_EQ(picture.GetBits(0), block);
    const POINT probes[] = {{0, 0}, {20, 0}, {847, 599}, {301, 77}};
    for (const POINT& p : probes) {
        const RgbQuad c = picture.GetPixelColor(p.x, 600 - p.y, false);
        EXPECT_EQ(RGB(c.red, c.green, c.blue), WindowPattern(p.x, p.y)) << p.x << "," << p.y;
    }
    // 849 pixels leave 1 byte of padding a row: it never carries stale bytes.
    EXPECT_EQ(picture.GetBits(0)[3 * 849], 0);
    EXPECT_EQ(picture.GetBits(600)[3 * 849], 0);

    // Byte for byte the rows the display driver gives at 24 bits, padding included.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = 849;
    format.bmiHeader.biHeight = 601;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    std::vector<uint8_t> rows(picture.GetHeader().biSizeImage);
    {
        ScopedWindowDC screen(nullptr);
        ASSERT_EQ(GetDIBits(screen, g_screenSnapshot, 0, 601, rows.data(), &format, DIB_RGB_COLORS), 601);
    }
    for (uint32_t y = 0; y < 601; ++y)
        rows[y * picture.GetEffWidth() + 3 * 849] = 0; // the padding byte is the picture's own
    EXPECT_EQ(std::memcmp(rows.data(), picture.GetBits(0), rows.size()), 0);

    EXPECT_FALSE(RefreshSnapshotPicture(nullptr));
    EXPECT_FALSE(SnapshotPicture().IsValid());
}

} // namespace

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ToolkitTestResources.h"
#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "tests/toolkit/PatternWindow_win.h"
#include "toolkit/Capture_win.h"
#include "toolkit/PixelSearch_win.h"

namespace {

COLORREF ResourcePattern(int x, int y) { return RGB((x * 12) & 0xFF, (y * 13) & 0xFF, (255 - 5 * x - 3 * y) & 0xFF); }

// A device-independent bitmap of the given size, every pixel `color`.
HBITMAP SolidBitmap(int width, int height, COLORREF color)
{
    CxImage image;
    image.Create(width, height, 24, 0);
    for (long y = 0; y < height; ++y)
        for (long x = 0; x < width; ++x)
            image.SetPixelColorRef(x, y, MakeColorRef(GetRValue(color), GetGValue(color), GetBValue(color)));
    return image.MakeBitmap();
}

bool IsLiveBitmap(HBITMAP bitmap)
{
    BITMAP description;
    return GetObjectA(bitmap, sizeof description, &description) != 0;
}

TEST(ResourceBitmaps, LoadWholeOrARegion)
{
    CBitmap whole(LoadResBitmap(IDB_TEST_PATTERN));
    ASSERT_NE(whole.GetSafeHandle(), nullptr);
    const SIZE size = GetBitmapSize(whole);
    EXPECT_EQ(size.cx, 20);
    EXPECT_EQ(size.cy, 18);
    for (int y = 0; y < 18; y += 5)
        for (int x = 0; x < 20; x += 3)
            EXPECT_EQ(BitmapPixel(whole, x, y), ResourcePattern(x, y)) << x << "," << y;
    EXPECT_EQ(LoadResBitmap(999), nullptr);
    EXPECT_EQ(LoadResBitmapRegion(0, 0, 3, 3, 999), nullptr);

    struct Case {
        int x0, y0, x1, y1;
    } cases[] = {{0, 0, 15, 15}, {7, 6, 11, 9}, {19, 17, 19, 17}};
    for (const Case& c : cases) {
        CBitmap region(LoadResBitmapRegion(c.x0, c.y0, c.x1, c.y1, IDB_TEST_PATTERN));
        const SIZE regionSize = GetBitmapSize(region);
        EXPECT_EQ(regionSize.cx, c.x1 - c.x0 + 1);
        EXPECT_EQ(regionSize.cy, c.y1 - c.y0 + 1);
        EXPECT_EQ(BitmapPixel(region, 0, 0), ResourcePattern(c.x0, c.y0));
        EXPECT_EQ(BitmapPixel(region, regionSize.cx - 1, regionSize.cy - 1), ResourcePattern(c.x1, c.y1));
    }
}

TEST(ResourceBitmaps, SearchAndDifferenceAgainstAResource)
{
    CBitmap picture(LoadResBitmap(IDB_TEST_PATTERN));
    POINT point{7, 7};
    ASSERT_TRUE(FindResBitmapInBitmap(picture, IDB_TEST_PATTERN_CUT, point));
    EXPECT_EQ(point.x, 9);
    EXPECT_EQ(point.y, 8);

    HBITMAP diff = nullptr;
    ASSERT_TRUE(DiffWithResBitmap(IDB_TEST_PATTERN, picture, diff, 10, 0, 0));
    CBitmap ownedDiff(diff);
    EXPECT_EQ(CountColorPixels(diff, RGB(0, 0, 0), 0), 20 * 18);
    EXPECT_EQ(CountColorPixels(picture, ResourcePattern(4, 4), 0), 1);
}

TEST(Crops, CopyTheirRectangleAndFillWhatLiesOutsideWithBlack)
{
    CBitmap source(LoadResBitmap(IDB_TEST_PATTERN));
    struct Case {
        int left, top, right, bottom;
    } cases[] = {{2, 3, 11, 8}, {15, 14, 24, 21}, {-3, -2, 4, 4}, {0, 0, 19, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "-" << c.right << "," << c.bottom);
        HBITMAP crop = nullptr;
        EXPECT_TRUE(CropBitmap(source, c.left, c.top, c.right, c.bottom, crop));
        CBitmap owned(crop);
        const SIZE size = GetBitmapSize(crop);
        ASSERT_EQ(size.cx, c.right - c.left + 1);
        ASSERT_EQ(size.cy, c.bottom - c.top + 1);
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x) {
                const int sx = c.left + x;
                const int sy = c.top + y;
                const bool inside = sx >= 0 && sy >= 0 && sx < 20 && sy < 18;
                ASSERT_EQ(BitmapPixel(crop, x, y), inside ? ResourcePattern(sx, sy) : RGB(0, 0, 0)) << x << "," << y;
            }
    }
    HBITMAP empty = nullptr;
    EXPECT_TRUE(CropBitmap(nullptr, 0, 0, 9, 4, empty));
    CBitmap ownedEmpty(empty);
    EXPECT_EQ(GetBitmapSize(empty).cx, 10);
}

TEST(Crops, CopyDCRectHasExclusiveEdges)
{
    CBitmap source(LoadResBitmap(IDB_TEST_PATTERN));
    ScopedMemoryDC memory(nullptr);
    ScopedSelect select(memory, source.GetSafeHandle());
    HBITMAP copy = nullptr;
    EXPECT_TRUE(CopyDCRect(memory, RECT{2, 1, 18, 17}, copy));
    CBitmap owned(copy);
    EXPECT_EQ(GetBitmapSize(copy).cx, 16);
    EXPECT_EQ(GetBitmapSize(copy).cy, 16);
    EXPECT_EQ(BitmapPixel(copy, 15, 15), ResourcePattern(17, 16));
}

TEST(Frames, DrawFrameOnBitmapMarksOnlyTheBorder)
{
    CBitmap bitmap(SolidBitmap(9, 8, RGB(255, 255, 255)));
    DrawFrameOnBitmap(bitmap, 2, 2, 5, 5);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool border = x >= 2 && x <= 5 && y >= 2 && y <= 5 && (x == 2 || x == 5 || y == 2 || y == 5);
            EXPECT_EQ(BitmapPixel(bitmap, x, y), border ? RGB(0, 255, 0) : RGB(255, 255, 255)) << x << "," << y;
        }
}

TEST(SaveBitmapAsBmp, WritesA24BitFile)
{
    CBitmap picture(LoadResBitmap(IDB_TEST_PATTERN));
    const std::string path = testing::TempDir() + "vantrel-pattern.bmp";
    ASSERT_TRUE(SaveBitmapAsBmp(picture, path.c_str()));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char bytes[2000];
    const size_t length = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    std::remove(path.c_str());
    EXPECT_EQ(length, 54u + 60 * 18);
    EXPECT_EQ(bytes[28], 24);
    // The first stored row is the picture's bottom row: pixel (0, 17) as blue, green, red.
    const COLORREF c = ResourcePattern(0, 17);
    EXPECT_EQ(bytes[54], GetBValue(c));
    EXPECT_EQ(bytes[55], GetGValue(c));
    EXPECT_EQ(bytes[56], GetRValue(c));
    EXPECT_FALSE(SaveBitmapAsBmp(nullptr, path.c_str()));
}

TEST(BitmapConversions, BinarizeReplacesTheInputWhenItIsAlsoTheOutput)
{
    HBITMAP picture = LoadResBitmap(IDB_TEST_PATTERN);
    HBITMAP result = picture;
    EXPECT_TRUE(BinarizeBitmap(picture, ResourcePattern(3, 4), RGB(0, 0, 0), result, 0));
    CBitmap owned(result);
    EXPECT_FALSE(IsLiveBitmap(picture));
    EXPECT_NE(result, picture);
    EXPECT_EQ(CountColorPixels(result, ResourcePattern(3, 4), 0), 1);
    EXPECT_EQ(CountColorPixels(result, RGB(0, 0, 0), 0), 20 * 18 - 1);

    CBitmap kept(LoadResBitmap(IDB_TEST_PATTERN));
    CBitmap other(SolidBitmap(1, 1, RGB(1, 2, 3)));
    HBITMAP second = other; // another bitmap in the out-parameter is left alone
    EXPECT_FALSE(BinarizeBitmap(kept, RGB(255, 255, 255), RGB(9, 9, 9), second, 0));
    CBitmap ownedSecond(second);
    EXPECT_NE(second, static_cast<HBITMAP>(other));
    EXPECT_TRUE(IsLiveBitmap(other));
    EXPECT_TRUE(IsLiveBitmap(kept));
    EXPECT_EQ(CountColorPixels(second, RGB(9, 9, 9), 0), 20 * 18);
}

TEST(BitmapConversions, PixelHashOfDeviceBitmaps)
{
    struct Case {
        COLORREF color;
        uint32_t hash;
    } cases[] = {{RGB(255, 255, 255), 0x6C240272u}, {RGB(0, 0, 0), 0x6C9A2460u}};
    for (const Case& c : cases) {
        CBitmap pixel(SolidBitmap(1, 1, c.color));
        uint32_t hash = 0;
        EXPECT_TRUE(BitmapPixelCrc(pixel, hash));
        EXPECT_EQ(hash, c.hash);
    }
    uint32_t hash = 0;
    EXPECT_FALSE(BitmapPixelCrc(static_cast<HBITMAP>(nullptr), hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);
}

TEST(BitmapConversions, FindColorPixelOnADeviceBitmap)
{
    CBitmap picture(LoadResBitmap(IDB_TEST_PATTERN));
    POINT point{7, 7};
    EXPECT_TRUE(FindColorPixel(picture, ResourcePattern(12, 9), point, 0, 0, 19, 17, 0, 1, true));
    EXPECT_EQ(point.x, 12);
    EXPECT_EQ(point.y, 9);
    point = POINT{7, 7};
    EXPECT_FALSE(FindColorPixel(picture, ResourcePattern(12, 9), point, 20, 0, 30, 17, 0, 0, true));
    EXPECT_EQ(point.x, 7);
}

TEST(BitmapConversions, DeviceBitmapsOfTheDisplayRoundTripEveryByte)
{
    // Odd widths leave padding in the picture's rows; the device bitmap has the display's depth.
    for (int width : {1, 7, 33, 849}) {
        SCOPED_TRACE(width);
        CxImage picture;
        ASSERT_NE(picture.Create(width, 5, 24, 0), nullptr);
        for (uint32_t y = 0; y < 5; ++y)
            for (int i = 0; i < 3 * width; ++i)
                picture.GetBits(y)[i] = static_cast<uint8_t>(i * 29 + y * 71);
        ScopedWindowDC screen(nullptr);
        CBitmap device(picture.MakeBitmap(screen));
        ASSERT_NE(device.GetSafeHandle(), nullptr);
        BITMAP description;
        ASSERT_NE(GetObjectA(device, sizeof description, &description), 0);
        EXPECT_EQ(description.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));

        CxImage back;
        ASSERT_TRUE(back.CreateFromHBITMAP(device));
        ASSERT_EQ(back.GetHeader().biSizeImage, picture.GetHeader().biSizeImage);
        EXPECT_EQ(std::memcmp(back.GetBits(0), picture.GetBits(0), picture.GetHeader().biSizeImage), 0);
        // Read again into the same image: the block is kept.
        const uint8_t* block = back.GetBits(0);
        ASSERT_TRUE(back.CreateFromHBITMAP(device));
        EXPECT_EQ(back.GetBits(0), block);
    }
}

TEST(CGdiObject, DeletesWhatItHolds)
{
    HBITMAP bitmap = SolidBitmap(2, 2, RGB(1, 2, 3));
    {
        CBitmap holder;
        EXPECT_TRUE(holder.Attach(bitmap));
        EXPECT_FALSE(holder.Attach(bitmap));
        BITMAP description{};
        EXPECT_NE(holder.GetBitmap(&description), 0);
        EXPECT_EQ(description.bmWidth, 2);
        EXPECT_EQ(static_cast<HBITMAP>(holder), bitmap);
    }
    EXPECT_FALSE(IsLiveBitmap(bitmap));

    HBITMAP kept = SolidBitmap(2, 2, RGB(1, 2, 3));
    {
        CBitmap holder;
        holder.Attach(kept);
        EXPECT_EQ(holder.Detach(), kept);
    }
    EXPECT_TRUE(IsLiveBitmap(kept));
    DeleteObject(kept);
}

// A holder attached anew on every pass must not keep the earlier bitmaps alive.
TEST(CGdiObject, AttachingAnotherBitmapDeletesTheFirst)
{
    HBITMAP first = SolidBitmap(2, 2, RGB(1, 2, 3));
    HBITMAP second = SolidBitmap(3, 3, RGB(4, 5, 6));
    CBitmap holder;
    ASSERT_TRUE(holder.Attach(first));
    EXPECT_TRUE(holder.Attach(second));
    EXPECT_EQ(GetObjectType(first), 0u);
    EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(static_cast<HBITMAP>(holder), second);
}

} // namespace

// The capture picture as the Windows build keeps it for the hint display: a device-independent
// section that takes a picture of its own size in place, and is made anew for any other size or
// when it holds a bitmap of another kind.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "framework/GdiScope_win.h"
#include "screen/CapturePictures_win.h"

namespace {

// A 24-bit picture whose bytes follow from the seed.
void DrawNumbered(CxImage& picture, uint32_t width, uint32_t height, uint32_t seed)
{
    ASSERT_NE(picture.Create(width, height, 24, 0), nullptr);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t i = 0; i < 3 * width; ++i)
            picture.GetBits(y)[i] = static_cast<uint8_t>(i * 7 + y * 13 + seed * 101);
}

// Whether the bitmap shows exactly the picture's pixels.
bool Shows(const CTransBmp& bitmap, const CxImage& picture)
{
    CxImage shown;
    if (!shown.CreateFromHBITMAP(static_cast<HBITMAP>(bitmap.GetSafeHandle())) ||
        shown.GetWidth() != picture.GetWidth() || shown.GetHeight() != picture.GetHeight())
        return false;
    for (uint32_t y = 0; y < picture.GetHeight(); ++y)
        if (std::memcmp(shown.GetBits(y), picture.GetBits(y), 3 * picture.GetWidth()) != 0)
            return false;
    return true;
}

class CaptureBitmap : public testing::Test {
protected:
    void SetUp() override { g_captureBitmap.DeleteObject(); }
    void TearDown() override { g_captureBitmap.DeleteObject(); }
};

TEST_F(CaptureBitmap, APictureOfTheSameSizeTakesItsPixelsInPlace)
{
    CxImage board;
    DrawNumbered(board, 459, 458, 1);
    KeepCapturePicture(board);
    const HGDIOBJ bitmap = g_captureBitmap.GetSafeHandle();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(Shows(g_captureBitmap, board));

    for (uint32_t seed : {2u, 3u}) {
        DrawNumbered(board, 459, 458, seed);
        KeepCapturePicture(board);
        EXPECT_EQ(g_captureBitmap.GetSafeHandle(), bitmap);
        EXPECT_TRUE(Shows(g_captureBitmap, board)) << seed;
    }
}

TEST_F(CaptureBitmap, AnotherSizeOrAnotherKindOfBitmapIsReplaced)
{
    CxImage board;
    DrawNumbered(board, 459, 458, 1);
    KeepCapturePicture(board);
    CxImage dialog;
    DrawNumbered(dialog, 247, 125, 4);
    KeepCapturePicture(dialog);
    EXPECT_TRUE(Shows(g_captureBitmap, dialog));

    // A bitmap of the display's own format, of the dialog's size, is not written into.
    {
        ScopedWindowDC screen(nullptr);
        g_captureBitmap.DeleteObject();
        g_captureBitmap.Attach(CreateCompatibleBitmap(screen, 247, 125));
    }
    DrawNumbered(dialog, 247, 125, 5);
    KeepCapturePicture(dialog);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectA(g_captureBitmap.GetSafeHandle(), sizeof section, &section), static_cast<int>(sizeof section));
    EXPECT_TRUE(Shows(g_captureBitmap, dialog));

    CxImage empty;
    KeepCapturePicture(empty);
    EXPECT_EQ(g_captureBitmap.GetSafeHandle(), nullptr);
}

} // namespace

// Loads the pictures from the compiled resource script, as the program does, and checks what the
// platform makes of them: bitmaps of their sizes at 24 bits per pixel, and the icons at 16 x 16.
#include <gtest/gtest.h>

#include <windows.h>

#include "resources/resource.h"
#include "screen/ScreenTemplates.h"

namespace {

struct LoadedBitmap {
    HBITMAP handle = nullptr;
    explicit LoadedBitmap(int id)
        : handle(static_cast<HBITMAP>(
              LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
    {
    }
    ~LoadedBitmap()
    {
        if (handle)
            DeleteObject(handle);
    }
    LoadedBitmap(const LoadedBitmap&) = delete;
    LoadedBitmap& operator=(const LoadedBitmap&) = delete;
};

void ExpectBitmap(int id, int width, int height)
{
    LoadedBitmap bitmap(id);
    ASSERT_NE(bitmap.handle, nullptr) << "bitmap " << id;
    BITMAP info{};
    ASSERT_EQ(GetObjectA(bitmap.handle, sizeof(info), &info), static_cast<int>(sizeof(info))) << "bitmap " << id;
    EXPECT_EQ(info.bmWidth, width) << "bitmap " << id;
    EXPECT_EQ(info.bmHeight, height) << "bitmap " << id;
    EXPECT_EQ(info.bmBitsPixel, 24) << "bitmap " << id;
}

} // namespace

TEST(ResourcePictures, EveryTemplateLoadsAtItsSize)
{
    for (const ScreenTemplate& entry : ScreenTemplates)
        ExpectBitmap(entry.id, entry.width, entry.height);
}

TEST(ResourcePictures, SkinFacesAndMarkerLoad)
{
    ExpectBitmap(IDB_SKIN, 227, 328);
    ExpectBitmap(IDB_HINT_MARKER, 23, 23);
    for (int id : {IDB_AUTOPLAY_NORMAL, IDB_STOP_PRESSED, IDB_SHOW_HINT_HOVER, IDB_EXPAND_DISABLED, IDB_COLLAPSE_NORMAL,
                   IDB_PLAY_HINT_DISABLED})
        ExpectBitmap(id, 90, 28);
}

TEST(ResourcePictures, IconsLoadAtSmallAndLargeSize)
{
    for (int id : {IDI_PROGRAM, IDI_TEST_SOUND, IDI_BROWSE}) {
        for (int size : {16, 32}) {
            HICON icon = static_cast<HICON>(
                LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
            ASSERT_NE(icon, nullptr) << "icon " << id << " at " << size;
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon, &info)) << "icon " << id;
            BITMAP colour{};
            GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(colour), &colour);
            EXPECT_EQ(colour.bmWidth, size) << "icon " << id;
            if (info.hbmColor)
                DeleteObject(info.hbmColor);
            if (info.hbmMask)
                DeleteObject(info.hbmMask);
            DestroyIcon(icon);
        }
    }
}

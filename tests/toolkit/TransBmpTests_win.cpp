#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <initializer_list>

#include "framework/GdiScope_win.h"
#include "tests/toolkit/PatternWindow_win.h"
#include "toolkit/TransBmp_win.h"

namespace {

const COLORREF White = RGB(255, 255, 255);
const COLORREF NearWhite = RGB(254, 255, 255);
const COLORREF Red = RGB(200, 10, 20);
const COLORREF Blue = RGB(20, 10, 200);

// A 32-bit section selected into a memory context, painted with WindowPattern.
class Destination {
public:
    Destination(int width, int height) : m_width(width), m_height(height), m_dc(nullptr)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_previous = SelectObject(m_dc, m_bitmap);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                SetPixel(m_dc, x, y, WindowPattern(x, y));
    }
    ~Destination()
    {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_bitmap);
    }
    HDC Dc() const { return m_dc; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }

private:
    int m_width;
    int m_height;
    ScopedMemoryDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous;
};

// A device bitmap from rows of colours, top row first.
HBITMAP BitmapOf(std::initializer_list<std::initializer_list<COLORREF>> rows)
{
    const int width = static_cast<int>(rows.begin()->size());
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, static_cast<int>(rows.size()));
    ReleaseDC(nullptr, screen);
    ScopedMemoryDC memory(nullptr);
    ScopedSelect select(memory, bitmap);
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (COLORREF color : row)
            SetPixel(memory, x++, y, color);
        ++y;
    }
    return bitmap;
}

TEST(CTransBmp, OnlyExactWhiteIsTransparent)
{
    CTransBmp sprite;
    sprite.Attach(BitmapOf({{White, NearWhite, Red}, {Blue, White, White}}));
    EXPECT_EQ(sprite.GetSize().cx, 3);
    EXPECT_EQ(sprite.GetSize().cy, 2);
    Destination target(8, 6);
    sprite.DrawTransparent(target.Dc(), 2, 1);
    EXPECT_EQ(target.At(2, 1), WindowPattern(2, 1));
    EXPECT_EQ(target.At(3, 1), NearWhite);
    EXPECT_EQ(target.At(4, 1), Red);
    EXPECT_EQ(target.At(2, 2), Blue);
    EXPECT_EQ(target.At(3, 2), WindowPattern(3, 2));
    EXPECT_EQ(target.At(4, 2), WindowPattern(4, 2));
    EXPECT_EQ(target.At(1, 1), WindowPattern(1, 1));
    EXPECT_EQ(target.At(5, 1), WindowPattern(5, 1));
    EXPECT_EQ(target.At(2, 3), WindowPattern(2, 3));
}

TEST(CTransBmp, PlainOrAllWhiteBitmaps)
{
    struct Case {
        COLORREF color;
        bool stretched;
    } cases[] = {{Red, false}, {White, false}, {Red, true}, {White, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color << (c.stretched ? " stretched" : ""));
        CTransBmp sprite;
        sprite.Attach(BitmapOf({{c.color, c.color}, {c.color, c.color}}));
        Destination target(8, 8);
        CDC dc(target.Dc());
        if (c.stretched)
            sprite.StretchDraw(&dc, 1, 2, 5, 4);
        else
            sprite.Draw(&dc, 1, 2);
        const int width = c.stretched ? 5 : 2;
        const int height = c.stretched ? 4 : 2;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool covered = x >= 1 && x < 1 + width && y >= 2 && y < 2 + height;
                EXPECT_EQ(target.At(x, y), covered && c.color != White ? c.color : WindowPattern(x, y))
                    << x << "," << y;
            }
    }
}

TEST(CTransBmp, WithoutABitmapItHasNoSizeAndDrawsNothing)
{
    CTransBmp empty;
    EXPECT_EQ(empty.GetSize().cx, 0);
    EXPECT_EQ(empty.CreateMask(nullptr), nullptr);
    Destination target(4, 4);
    empty.DrawTransparent(target.Dc(), 0, 0);
    empty.Draw(nullptr, 0, 0);
    empty.StretchTransparent(target.Dc(), 0, 0, 3, 3);
    EXPECT_EQ(target.At(0, 0), WindowPattern(0, 0));

    CTransBmp sprite;
    sprite.Attach(BitmapOf({{Red}}));
    sprite.Draw(nullptr, 0, 0);
    sprite.StretchDraw(nullptr, 0, 0, 2, 2);
    EXPECT_EQ(sprite.GetSize().cx, 1);
}

TEST(CTransBmp, MaskIsOneWhereTheBitmapIsWhite)
{
    CTransBmp sprite;
    sprite.Attach(BitmapOf({{White, Red, NearWhite}}));
    Destination target(4, 4);
    CBitmap mask(sprite.CreateMask(target.Dc()));
    BITMAP description{};
    GetObjectA(mask.GetSafeHandle(), sizeof description, &description);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_EQ(description.bmWidth, 3);
    ScopedMemoryDC memory(nullptr);
    ScopedSelect select(memory, mask.GetSafeHandle());
    EXPECT_EQ(GetPixel(memory, 0, 0), White);
    EXPECT_EQ(GetPixel(memory, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(memory, 2, 0), RGB(0, 0, 0));
}

} // namespace

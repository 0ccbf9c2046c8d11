#include <gtest/gtest.h>

#include <vector>

#include "tests/toolkit/AsciiImage.h"
#include "toolkit/ColorSearch.h"
#include "toolkit/DiffPicture.h"
#include "toolkit/PixelHash.h"
#include "toolkit/TemplateSearch.h"

namespace {

const ColorRef White = MakeColorRef(255, 255, 255);
const ColorRef Black = MakeColorRef(0, 0, 0);

// Every test starts and ends with the tolerance at its resting value.
class PixelSearch : public testing::Test {
protected:
    void SetUp() override { g_colorTolerance = DefaultColorTolerance; }
    void TearDown() override { g_colorTolerance = DefaultColorTolerance; }
};

// An asymmetric template: red and blue differ, no row or column repeats.
const std::initializer_list<const char*> Marker = {
    "rbg.",
    "#yrb",
    "g.#r",
};

void Fill(CxImage& image, uint32_t width, uint32_t height, ColorRef color)
{
    ASSERT_NE(image.Create(width, height, 24, 0), nullptr);
    for (long y = 0; y < static_cast<long>(height); ++y)
        for (long x = 0; x < static_cast<long>(width); ++x)
            image.SetPixelColorRef(x, y, color);
}

// Paints `stamp` into `picture` with its top-left corner at picture coordinates (x, y).
void Paste(CxImage& picture, const CxImage& stamp, int x, int y)
{
    for (int ty = 0; ty < static_cast<int>(stamp.GetHeight()); ++ty)
        for (int tx = 0; tx < static_cast<int>(stamp.GetWidth()); ++tx)
            picture.SetPixelColorRef(x + tx, static_cast<long>(picture.GetHeight()) - 1 - (y + ty),
                                     ColorAtTop(stamp, tx, ty));
}

void SetAtTop(CxImage& image, long x, long y, ColorRef color)
{
    image.SetPixelColorRef(x, static_cast<long>(image.GetHeight()) - 1 - y, color);
}

TEST_F(PixelSearch, FirstMatchInRowOrderWinsAndThePointIsItsCentre)
{
    CxImage templ;
    DrawAscii(templ, Marker);
    CxImage square;
    DrawAscii(square, {"rbgyr", "#yrb.", "g.#rb", "bb#gr", "yg.rr"});
    struct Case {
        std::vector<PixelPoint> places;
        const CxImage* stamp;
        PixelPoint expected;
    } cases[] = {
        {{{10, 20}}, &templ, {12, 21}},        // 4 x 3: halves 2 and 1
        {{{10, 20}}, &square, {12, 22}},       // 5 x 5: halves 2 and 2
        {{{30, 5}, {3, 5}}, &templ, {5, 6}},   // same row: the left one
        {{{2, 20}, {33, 4}}, &templ, {35, 5}}, // a higher row wins however far left the other
        {{{36, 27}}, &templ, {38, 28}},        // the last position (w - tw, h - th)
        {{{0, 0}}, &templ, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected.x << "," << c.expected.y);
        CxImage picture;
        Fill(picture, 40, 30, MakeColorRef(90, 90, 90));
        for (const PixelPoint& place : c.places)
            Paste(picture, *c.stamp, place.x, place.y);
        PixelPoint found{7, 7};
        ASSERT_TRUE(FindBitmapInBitmap(picture, *c.stamp, found));
        EXPECT_EQ(found, c.expected);
        PixelPoint viaFuzzy{7, 7};
        ASSERT_TRUE(FindBitmapInBitmapFuzzy(picture, *c.stamp, viaFuzzy, 0));
        EXPECT_EQ(viaFuzzy, c.expected);
    }
}

TEST_F(PixelSearch, ChannelsAgreeWithinTheColourTolerance)
{
    struct Case {
        int tolerance;
        int offBy;
        bool found;
    } cases[] = {{2, 2, true}, {2, 3, false}, {3, 3, true}, {0, 1, false}, {0, 0, true}, {100, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tolerance " << c.tolerance << ", off by " << c.offBy);
        CxImage templ;
        DrawAscii(templ, Marker);
        CxImage picture;
        Fill(picture, 9, 7, White);
        Paste(picture, templ, 3, 2);
        // The yellow pixel's blue channel (15) is raised in the picture.
        SetAtTop(picture, 4, 3, MakeColorRef(240, 230, static_cast<uint8_t>(15 + c.offBy)));
        g_colorTolerance = c.tolerance;
        PixelPoint point{7, 7};
        EXPECT_EQ(FindBitmapInBitmap(picture, templ, point), c.found);
        EXPECT_EQ(point, (c.found ? PixelPoint{5, 3} : PixelPoint{7, 7}));
    }
}

TEST_F(PixelSearch, TemplatesAsLargeAsOrLargerThanThePicture)
{
    CxImage templ;
    DrawAscii(templ, Marker);
    CxImage same;
    DrawAscii(same, Marker);
    PixelPoint point{7, 7};
    EXPECT_TRUE(FindBitmapInBitmap(same, templ, point));
    EXPECT_EQ(point, (PixelPoint{2, 1}));

    SetAtTop(same, 3, 2, Black);
    point = PixelPoint{7, 7};
    EXPECT_FALSE(FindBitmapInBitmap(same, templ, point));

    for (auto size : {std::pair<uint32_t, uint32_t>{3, 30}, {30, 2}}) {
        CxImage small;
        Fill(small, size.first, size.second, White);
        EXPECT_FALSE(FindBitmapInBitmap(small, templ, point));
        EXPECT_FALSE(FindBitmapInBitmapFuzzy(small, templ, point, 100));
    }
    CxImage empty;
    EXPECT_FALSE(FindBitmapInBitmap(empty, templ, point));
    EXPECT_FALSE(FindBitmapInBitmap(templ, empty, point));
    EXPECT_EQ(point, (PixelPoint{7, 7}));
}

TEST(FuzzyAllowance, GoesThroughASingleFloatBeforeTruncation)
{
    struct Case {
        int percentage, width, height, allowance;
    } cases[] = {{15, 10, 10, 15}, {10, 7, 3, 2},   {29, 10, 10, 29}, {0, 23, 23, 0},
                 {15, 23, 23, 79}, {100, 4, 3, 12}, {57, 100, 1, 57}};
    for (const Case& c : cases)
        EXPECT_EQ(FuzzyAllowance(c.percentage, c.width, c.height), c.allowance)
            << c.percentage << "% of " << c.width << " x " << c.height;
}

TEST_F(PixelSearch, FuzzySearchCountsWrongPixelsAcrossRows)
{
    // A 10 x 3 template at 10 % allows 3 wrong pixels; 7 x 3 at 10 % allows 2.
    struct Case {
        int templWidth;
        int wrongPixels;
        bool found;
    } cases[] = {{7, 2, true}, {7, 3, false}, {10, 3, true}, {10, 4, false}, {7, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.templWidth << " wide, " << c.wrongPixels << " wrong");
        CxImage templ;
        Fill(templ, c.templWidth, 3, MakeColorRef(200, 10, 20));
        SetAtTop(templ, 0, 0, MakeColorRef(20, 10, 200));
        CxImage picture;
        Fill(picture, 12, 5, White);
        Paste(picture, templ, 1, 1);
        // Wrong pixels spread over the template's rows, one channel off each.
        for (int i = 0; i < c.wrongPixels; ++i)
            SetAtTop(picture, 2 + i, 1 + i % 3, MakeColorRef(200, 40, 20));
        PixelPoint point{7, 7};
        EXPECT_EQ(FindBitmapInBitmapFuzzy(picture, templ, point, 10), c.found);
        EXPECT_EQ(point, (c.found ? PixelPoint{1 + c.templWidth / 2, 2} : PixelPoint{7, 7}));
    }
}

TEST_F(PixelSearch, NegativeShareOfWrongPixelsNeverMatches)
{
    // The template stands exactly in the picture; only a share of 0 or more may find it.
    CxImage templ;
    DrawAscii(templ, Marker);
    CxImage picture;
    Fill(picture, 9, 6, White);
    Paste(picture, templ, 2, 1);
    for (int percentage : {-1, -10, -100}) {
        PixelPoint point{7, 7};
        EXPECT_FALSE(FindBitmapInBitmapFuzzy(picture, templ, point, percentage)) << percentage << " %";
        EXPECT_EQ(point, (PixelPoint{7, 7}));
    }
    PixelPoint point;
    EXPECT_TRUE(FindBitmapInBitmapFuzzy(picture, templ, point, 0));
}

TEST_F(PixelSearch, IndexedPicturesAreSearchedByTheirColours)
{
    CxImage templ;
    DrawAscii(templ, {"#.", ".#"});
    CxImage picture;
    ASSERT_NE(picture.Create(5, 4, 1, 0), nullptr);
    picture.GetPalette()[1] = RgbQuad{255, 255, 255, 0};
    for (long y = 0; y < 4; ++y)
        for (long x = 0; x < 5; ++x)
            picture.SetPixelColorRef(x, y, (x + y) % 2 ? White : Black);
    PixelPoint point;
    ASSERT_TRUE(FindBitmapInBitmap(picture, templ, point));
    EXPECT_EQ(point, (PixelPoint{2, 1})); // (0, 0) from the top is white: the first fit is x 1
}

// Matches of near-red at (5, 9), (5, 2) and (6, 0) of a 10 x 10 picture, and blue at (9, 4).
class ColorPixel : public PixelSearch {
protected:
    void SetUp() override
    {
        PixelSearch::SetUp();
        Fill(picture, 10, 10, White);
        SetAtTop(picture, 5, 9, MakeColorRef(200, 10, 20));
        SetAtTop(picture, 5, 2, MakeColorRef(202, 8, 22));
        SetAtTop(picture, 6, 0, MakeColorRef(198, 12, 18));
        SetAtTop(picture, 3, 9, MakeColorRef(203, 10, 20)); // off by 3: never a match
        SetAtTop(picture, 9, 4, MakeColorRef(20, 10, 200));
    }
    CxImage picture;
};

TEST_F(ColorPixel, ModesAndSidesPickTheirPixel)
{
    const ColorRef red = MakeColorRef(200, 10, 20);
    struct Case {
        int mode, side;
        bool found;
        PixelPoint point;
    };
    auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " side " << c.side);
            PixelPoint point{7, 7};
            EXPECT_EQ(FindColorPixel(picture, red, point, 0, 0, 9, 9, c.mode, c.side, true), c.found);
            EXPECT_EQ(point, c.point);
        }
    };
    check({{0, 0, true, {5, 2}},
           {0, 1, true, {6, 0}},
           {1, 0, true, {6, 0}},
           {1, 1, true, {5, 9}},
           {2, 0, false, {-1, -1}},
           {0, 2, false, {-1, -1}}});

    // Second matches further right in rows 0, 2 and 9, and (8, 6) level with (8, 0): a search that
    // took a row's last match, or the lower of two matches of equal x, would pick another pixel.
    SetAtTop(picture, 8, 0, MakeColorRef(201, 11, 19));
    SetAtTop(picture, 7, 2, MakeColorRef(199, 9, 21));
    SetAtTop(picture, 8, 6, MakeColorRef(200, 10, 20));
    SetAtTop(picture, 7, 9, MakeColorRef(202, 12, 18));
    check({{0, 0, true, {5, 2}}, {0, 1, true, {8, 0}}, {1, 0, true, {6, 0}}, {1, 1, true, {5, 9}}});
}

TEST_F(ColorPixel, RectangleEdgesAndClipping)
{
    const ColorRef blue = MakeColorRef(20, 10, 200);
    struct Case {
        int x0, y0, x1, y1;
        bool inclusive;
        bool found;
        PixelPoint point;
    } cases[] = {
        {0, 0, 9, 9, true, true, {9, 4}},     // column 9 belongs to the rectangle
        {0, 0, 9, 9, false, false, {-1, -1}}, // column 9 is the exclusive edge
        {0, 0, 10, 10, false, true, {9, 4}},
        {9, 4, 9, 4, true, true, {9, 4}},
        {0, 5, 9, 9, true, false, {-1, -1}},
        {-5, -5, 500, 500, true, true, {9, 4}}, // clipped to the picture
        {10, 0, 20, 9, true, false, {7, 7}},    // starts at the right edge: point untouched
        {0, 10, 9, 20, true, false, {7, 7}},
        {6, 3, 2, 8, true, false, {-1, -1}}, // right before left: nothing to search
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1 << " incl "
                                        << c.inclusive);
        PixelPoint point{7, 7};
        EXPECT_EQ(FindColorPixel(picture, blue, point, c.x0, c.y0, c.x1, c.y1, 0, 0, c.inclusive), c.found);
        EXPECT_EQ(point, c.point);
    }
}

TEST_F(PixelSearch, CountColorPixelsTakesItsOwnTolerance)
{
    CxImage picture;
    DrawAscii(picture, {
                           "#r.rb",
                           "rr#.g",
                       });
    SetAtTop(picture, 4, 1, MakeColorRef(204, 10, 20));
    g_colorTolerance = 100; // not read by the count
    struct Case {
        ColorRef color;
        int tolerance;
        int count;
    } cases[] = {
        {MakeColorRef(200, 10, 20), 0, 4}, {MakeColorRef(200, 10, 20), 4, 5}, {MakeColorRef(200, 10, 20), 3, 4},
        {MakeColorRef(3, 3, 3), 3, 2},     {MakeColorRef(3, 3, 3), 2, 0},     {White, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountColorPixels(picture, c.color, c.tolerance), c.count)
            << std::hex << c.color << " " << c.tolerance;
}

TEST_F(PixelSearch, BinarizeBitmapLeavesTwoColours)
{
    CxImage picture;
    DrawAscii(picture, {
                           "#r.",
                           "rgb",
                       });
    SetAtTop(picture, 0, 1, MakeColorRef(205, 15, 25));
    EXPECT_TRUE(BinarizeBitmap(picture, MakeColorRef(200, 10, 20), White, 5));
    const ColorRef expected[2][3] = {{White, MakeColorRef(200, 10, 20), White},
                                     {MakeColorRef(200, 10, 20), White, White}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(ColorAtTop(picture, x, y), expected[y][x]) << x << "," << y;

    CxImage none;
    DrawAscii(none, {"gb", "y#"});
    EXPECT_FALSE(BinarizeBitmap(none, MakeColorRef(200, 10, 20), Black, 5));
    EXPECT_EQ(CountColorPixels(none, Black, 0), 4);
}

TEST(PixelHash, IsTheInvertedEveryByteCrcVariant)
{
    uint32_t hash = 0xFFFFFFFF;
    for (char c : {'a', 'b', 'c'})
        EXPECT_EQ(CrcAddByte(static_cast<uint8_t>(c), hash), 0);
    EXPECT_EQ(hash, 0xA6FFBCB0u);

    struct Case {
        std::initializer_list<const char*> drawing;
        uint32_t hash;
    } cases[] = {{{"."}, 0x6C240272u}, {{"#"}, 0x6C9A2460u}};
    for (const Case& c : cases) {
        CxImage picture;
        DrawAscii(picture, c.drawing);
        ASSERT_TRUE(BitmapPixelCrc(picture, hash));
        EXPECT_EQ(hash, c.hash);
    }

    CxImage empty;
    hash = 0;
    EXPECT_FALSE(BitmapPixelCrc(empty, hash));
    EXPECT_EQ(hash, 0xFFFFFFFFu);
}

TEST(PixelHash, FeedsRowsFromTheTopWithoutPadding)
{
    // Two rows of one pixel each: 3 pixel bytes and 1 padding byte a stored row.
    CxImage picture;
    DrawAscii(picture, {
                           "r",
                           "b",
                       });
    uint32_t expected = 0xFFFFFFFF;
    for (uint8_t byte : {20, 10, 200, 200, 10, 20}) // red's blue, green, red, then blue's
        CrcAddByte(byte, expected);
    uint32_t hash = 0;
    ASSERT_TRUE(BitmapPixelCrc(picture, hash));
    EXPECT_EQ(hash, expected);
}

TEST(DiffBitmaps, MatchesTheMixOfTheReference)
{
    CxImage a;
    DrawAscii(a, {
                     "rgb#",
                     "y.rb",
                     "#gg.",
                 });
    CxImage same;
    DrawAscii(same, {"rgb#", "y.rb", "#gg."});
    EXPECT_TRUE(DiffBitmaps(a, same, 10, 0, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(ColorAtTop(a, x, y), Black);

    CxImage b;
    DrawAscii(b, {"r.", "b#"});
    CxImage c;
    DrawAscii(c, {"r.", "rr"});
    SetAtTop(c, 0, 0, MakeColorRef(209, 10, 20)); // within 10 of red
    EXPECT_TRUE(DiffBitmaps(b, c, 10, 0, 0));
    EXPECT_EQ(ColorAtTop(b, 0, 0), Black);
    EXPECT_EQ(ColorAtTop(b, 0, 1), MakeColorRef(20 ^ 200, 0, 200 ^ 20));
    EXPECT_EQ(ColorAtTop(b, 1, 1), MakeColorRef(200, 0, 20)); // green differs by exactly 10
}

} // namespace

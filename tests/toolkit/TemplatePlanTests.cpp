// The template search keeps what it prepared of each template: a template whose pixels change in
// place, or that is searched at another tolerance, must be searched as it is now.
#include <gtest/gtest.h>

#include "tests/toolkit/AsciiImage.h"
#include "toolkit/TemplateSearch.h"

namespace {

const std::initializer_list<const char*> MarkA = {"rb#", "gy."};
const std::initializer_list<const char*> MarkB = {"#yr", ".bg"};

// A grey picture wide enough for the search's blocks, with `mark` drawn at each place.
void DrawPicture(CxImage& picture, std::initializer_list<std::pair<std::initializer_list<const char*>, PixelPoint>> marks)
{
    ASSERT_NE(picture.Create(40, 30, 24, 0), nullptr);
    for (long y = 0; y < 30; ++y)
        for (long x = 0; x < 40; ++x)
            picture.SetPixelColorRef(x, y, MakeColorRef(90, 90, 90));
    for (const auto& [rows, place] : marks) {
        CxImage mark;
        DrawAscii(mark, rows);
        for (long y = 0; y < static_cast<long>(mark.GetHeight()); ++y)
            for (long x = 0; x < static_cast<long>(mark.GetWidth()); ++x)
                picture.SetPixelColorRef(place.x + x, 29 - (place.y + y), ColorAtTop(mark, x, y));
    }
}

class TemplatePlans : public testing::Test {
protected:
    void TearDown() override { g_colorTolerance = DefaultColorTolerance; }
};

TEST_F(TemplatePlans, ATemplateChangedInPlaceIsSearchedWithItsNewPixels)
{
    CxImage picture;
    DrawPicture(picture, {{MarkA, {5, 4}}, {MarkB, {30, 20}}});
    CxImage templ;
    DrawAscii(templ, MarkA);
    PixelPoint point;
    ASSERT_TRUE(FindBitmapInBitmap(picture, templ, point));
    EXPECT_EQ(point, (PixelPoint{6, 5}));

    // The same picture, in the same block, now shows the other mark.
    CxImage other;
    DrawAscii(other, MarkB);
    for (long y = 0; y < 2; ++y)
        for (long x = 0; x < 3; ++x)
            templ.SetPixelColorRef(x, y, ColorAtTop(other, x, 1 - y));
    ASSERT_TRUE(FindBitmapInBitmap(picture, templ, point));
    EXPECT_EQ(point, (PixelPoint{31, 21}));
}

TEST_F(TemplatePlans, EachToleranceIsPreparedOnItsOwn)
{
    CxImage picture;
    DrawPicture(picture, {{MarkA, {12, 9}}});
    // The picture's red pixel is 5 off in its blue channel.
    picture.SetPixelColorRef(12, 29 - 9, MakeColorRef(200, 10, 25));
    CxImage templ;
    DrawAscii(templ, MarkA);
    struct Case {
        int tolerance;
        bool found;
    } cases[] = {{2, false}, {5, true}, {2, false}, {4, false}, {5, true}};
    for (const Case& c : cases) {
        g_colorTolerance = c.tolerance;
        PixelPoint point{-1, -1};
        EXPECT_EQ(FindBitmapInBitmap(picture, templ, point), c.found) << "tolerance " << c.tolerance;
        EXPECT_EQ(point, (c.found ? PixelPoint{13, 10} : PixelPoint{-1, -1}));
    }
}

} // namespace

#include "recognition/TextRecog.h"

#include <gtest/gtest.h>

#include "tests/toolkit/AsciiImage.h"

namespace {

const ColorRef kBlack = MakeColorRef(0, 0, 0);

PixelRect RectOfSize(const CxImage& image, int left = 40, int top = 7)
{
    return PixelRect{left, top, left + static_cast<int>(image.GetWidth()) - 1,
                     top + static_cast<int>(image.GetHeight()) - 1};
}

TEST(GlyphCutting, GlyphStartIsTheBlankColumnBeforeTheNextText)
{
    CxImage image;
    DrawAscii(image, {".#..##..#.",
                      "....#...#."});
    const struct {
        int startColumn;
        int start;
    } cases[] = {{0, 0}, {1, 3}, {2, 3}, {3, 3}, {4, 7}, {5, 7}, {8, -1}, {9, -1}, {10, -1}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TextRecog::FindGlyphStart(image, RectOfSize(image), c.startColumn, kBlack), c.start)
            << "from column " << c.startColumn;
}

TEST(GlyphCutting, TextTouchingTheStartColumnIsPassedOver)
{
    CxImage image;
    DrawAscii(image, {"##..#.",
                      "#...#."});
    EXPECT_EQ(TextRecog::FindGlyphStart(image, RectOfSize(image), 0, kBlack), 3);
}

TEST(GlyphCutting, GlyphEndIsTheFirstBlankColumn)
{
    CxImage image;
    DrawAscii(image, {".#..##..##",
                      "....#...##"});
    const struct {
        int startColumn;
        int end;
    } cases[] = {{0, 0}, {1, 2}, {4, 6}, {5, 6}, {8, -1}, {9, -1}, {10, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TextRecog::FindGlyphEnd(image, RectOfSize(image), c.startColumn, kBlack), c.end)
            << "from column " << c.startColumn;
}

TEST(GlyphCutting, ColumnsHoldOnlyTheExactColourWithinTheRectanglesRows)
{
    CxImage image;
    DrawAscii(image, {"..r#.",
                      "#....",
                      "....."},
              {{'.', MakeColorRef(255, 255, 255)}, {'#', kBlack}, {'r', MakeColorRef(1, 0, 0)}});
    const PixelRect all = RectOfSize(image);
    EXPECT_EQ(TextRecog::FindGlyphEnd(image, all, 0, kBlack), 1);
    EXPECT_EQ(TextRecog::FindGlyphStart(image, all, 1, kBlack), 2) << "a colour off by 1 is blank";
    // A rectangle one row high sees only the top row.
    const PixelRect topRow{all.left, all.top, all.right, all.top};
    EXPECT_EQ(TextRecog::FindGlyphEnd(image, topRow, 0, kBlack), 0);
    EXPECT_EQ(TextRecog::FindGlyphStart(image, topRow, 0, kBlack), 2);
}

} // namespace

#include "recognition/TextRecog.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/recognition/GlyphDrawing.h"
#include "tests/recognition/ReadingFixtures.h"
#include "tests/recognition/ReaderColours.h"

namespace {

CString Read(const CxImage& image, int gap = 1, bool trim = true)
{
    return TextRecog::ReadTextInImage(image, RectOf(image), kBlack, kWhite, false, CString(), 20, gap, trim);
}

TEST(TextReading, EveryDigitOfBothFontsReadsBackInEveryScheme)
{
    const struct {
        const char* digits;
        int fontRows;
    } numbers[] = {{"28031564", 14}, {"46513082", 14}, {"0123456789", 10}, {"9876543210", 10}};
    for (const ReaderColours& colours : kReaderColours) {
        for (const auto& number : numbers) {
            SCOPED_TRACE(testing::Message() << colours.name << ", " << number.digits);
            CxImage image;
            const GlyphLine line = DigitLine(number.digits, number.fontRows);
            ASSERT_TRUE(DrawGlyphLine(image, line, colours.drawnText, colours.drawnBack));
            const CString text = TextRecog::ReadTextInImage(image, RectOf(image), colours.textColour,
                                                            colours.backColour, false, CString(), colours.tolerance,
                                                            1, true);
            EXPECT_STREQ(text.c_str(), number.digits);
        }
    }
}

TEST(TextReading, CutsAtBlankColumnsAndPassesEdgeGlyphs)
{
    GlyphLine columnZeroCut = DigitLine("345", 10);
    columnZeroCut.left = -1;
    GlyphLine rightEdgeCut = DigitLine("345", 10);
    rightEdgeCut.right = -1;
    GlyphLine atRightEdge = DigitLine("345", 10);
    atRightEdge.right = 0;
    GlyphLine atLeftEdge = DigitLine("345", 10);
    atLeftEdge.left = 0;
    GlyphLine touching = DigitLine("45", 10);
    touching.blankColumns = 0;
    GlyphLine withUnknown = DigitLine("1", 10);
    withUnknown.glyphs.push_back(Box());
    withUnknown.glyphs.push_back(DigitRows('2', 10));
    const struct {
        const char* what;
        GlyphLine line;
        std::string text;
    } cases[] = {
        {"column 0 cuts the first digit", columnZeroCut, "45"},
        {"the last digit's text reaches the right column", rightEdgeCut, "34"},
        {"the last digit's blank column is the right column", atRightEdge, "345"},
        {"the first digit's blank column is column 0", atLeftEdge, "345"},
        {"an unknown glyph between two digits", withUnknown, "1.2"},
        {"no text at all", GlyphLine{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CxImage image;
        ASSERT_TRUE(DrawGlyphLine(image, c.line, kBlack, kWhite));
        EXPECT_EQ(Read(image).str(), c.text);
    }
    CxImage image;
    ASSERT_TRUE(DrawGlyphLine(image, touching, kBlack, kWhite));
    EXPECT_EQ(Read(image).GetLength(), 1) << "touching digits are one glyph";
}

TEST(TextReading, GapPassesGlyphsCloserThanIt)
{
    const struct {
        int blankColumns;
        int gap;
        std::string text;
    } cases[] = {
        {1, 1, "3456"}, {1, 0, "3456"}, {1, 2, "35"}, {2, 2, "3456"}, {2, 3, "35"}, {1, -4, "3456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blankColumns << " blank columns, gap " << c.gap);
        GlyphLine line = DigitLine("3456", 10);
        line.blankColumns = c.blankColumns;
        CxImage image;
        ASSERT_TRUE(DrawGlyphLine(image, line, kBlack, kWhite));
        EXPECT_EQ(Read(image, c.gap).str(), c.text);
    }
}

TEST(TextReading, TrimmingTakesEachGlyphsOwnRowsButNotTheBottomRow)
{
    GlyphLine margins = DigitLine("71", 10);
    margins.top = 3;
    margins.bottom = 1;
    GlyphLine onBottomRow = DigitLine("71", 10);
    onBottomRow.bottom = 0;
    GlyphLine noMargins = DigitLine("71", 10);
    noMargins.top = 0;
    noMargins.bottom = 0;
    GlyphLine mixedHeights = DigitLine("7", 10);
    mixedHeights.glyphs.push_back(DigitRows('4', 14));
    const struct {
        const char* what;
        GlyphLine line;
        bool trim;
        std::string text;
    } cases[] = {
        {"blank rows above and below", margins, true, "71"},
        {"blank rows kept without trimming", margins, false, ".."},
        {"lowest text row on the rectangle's bottom row", onBottomRow, true, ".."},
        {"the rectangle is the glyphs' rows", noMargins, false, "71"},
        {"glyphs of two heights", mixedHeights, true, "74"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CxImage image;
        ASSERT_TRUE(DrawGlyphLine(image, c.line, kBlack, kWhite));
        EXPECT_EQ(Read(image, 1, c.trim).str(), c.text);
    }
}

TEST(TextReading, TextOnlyInTheBottomRowIsTrimmedToThatRow)
{
    GlyphRows bar(9, std::vector<int>{6});
    bar.push_back({1, 4, 1});
    GlyphLine line;
    line.glyphs.push_back(bar);
    line.glyphs.push_back(DigitRows('1', 10));
    line.top = 0;
    line.bottom = 0;
    CxImage image;
    ASSERT_TRUE(DrawGlyphLine(image, line, kBlack, kWhite));
    // The bar is read as a glyph of text (not as one without text), and the 1 after it loses its
    // bottom row.
    EXPECT_EQ(Read(image).str(), "..");
}

} // namespace

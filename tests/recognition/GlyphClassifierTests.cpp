#include "recognition/TextRecog.h"

#include <gtest/gtest.h>

#include "recognition/GlyphTemplates.h"
#include "tests/recognition/GlyphDrawing.h"
#include "tests/recognition/ReaderColours.h"

namespace {

TEST(GlyphClassifier, EveryTemplateImageReadsAsItsOwnDigitInEveryScheme)
{
    for (const ReaderColours& colours : kReaderColours) {
        for (int number = 1; number <= kGlyphTemplateCount; ++number) {
            SCOPED_TRACE(testing::Message() << colours.name << ", template " << number);
            CxImage glyph;
            ASSERT_TRUE(DrawGlyph(glyph, GlyphTemplateRuns(number), colours.drawnText, colours.drawnBack));
            EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, colours.textColour, colours.backColour, colours.tolerance),
                      GlyphTemplateDigit(number));
        }
    }
}

TEST(GlyphClassifier, GlyphWithoutTextPixelsGivesAllBitsSet)
{
    CxImage glyph;
    ASSERT_TRUE(DrawGlyph(glyph, GlyphTemplateRuns(3), MakeColorRef(0, 0, 0), MakeColorRef(255, 255, 255)));
    // Black text read as dark red with a tolerance that just misses it.
    EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, MakeColorRef(21, 0, 0), MakeColorRef(255, 255, 255), 20),
              static_cast<char>(0xFF));
    EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, MakeColorRef(20, 0, 0), MakeColorRef(255, 255, 255), 20), '0');
    CxImage empty;
    EXPECT_EQ(TextRecog::RecognizeGlyph(empty, 0, 0xFFFFFF, 20), static_cast<char>(0xFF));
}

TEST(GlyphClassifier, GlyphThatNoTemplateOrHashKnowsIsADot)
{
    // Twelve rows: no template has that height.
    GlyphRows twelveRows = GlyphTemplateRuns(9);
    twelveRows.push_back({3, 3, 3});
    twelveRows.push_back({3, 3, 3});
    // A box in the 10-row font's height, far from every template.
    GlyphRows box(10, std::vector<int>{1, 7, 1});
    for (const GlyphRows& rows : {twelveRows, box}) {
        CxImage glyph;
        ASSERT_TRUE(DrawGlyph(glyph, rows, MakeColorRef(0, 0, 0), MakeColorRef(255, 255, 255)));
        EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, 0, 0xFFFFFF, 20), '.');
    }
}

TEST(GlyphClassifier, CloseImageFitsTheBetterTemplate)
{
    // Digits of the 10-row font with two runs of the top row off by 2: each still fits its own
    // template best, though the 8, 0, 6 and 9 lie within the limits of each other's templates.
    const struct {
        int number;
        char digit;
    } cases[] = {{9, '8'}, {10, '0'}, {16, '6'}, {14, '9'}};
    for (const auto& c : cases) {
        GlyphRows rows = GlyphTemplateRuns(c.number);
        rows[0] = {1, 5, 3};
        CxImage glyph;
        ASSERT_TRUE(DrawGlyph(glyph, rows, MakeColorRef(0, 0, 0), MakeColorRef(255, 255, 255)));
        EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, 0, 0xFFFFFF, 20), c.digit) << "template " << c.number;
    }
}

} // namespace

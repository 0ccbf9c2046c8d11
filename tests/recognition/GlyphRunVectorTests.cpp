#include "recognition/GlyphRunVector.h"
#include "recognition/GlyphTemplates.h"

#include <gtest/gtest.h>

#include "tests/recognition/GlyphDrawing.h"
#include "tests/toolkit/AsciiImage.h"

namespace {

const ColorRef kWhite = MakeColorRef(255, 255, 255);

TEST(GlyphRunVector, WritesRowsFromTheTopWithTheirRunsAndEnds)
{
    const struct {
        std::initializer_list<const char*> picture;
        std::vector<int32_t> runs;
    } cases[] = {
        {{"..###..", "......."}, {2, 3, 2, 0, 7, 0, -1}},
        // The first run is of whatever class the row starts with; red and blue are both text.
        {{"#..rb", ".b...", "....."}, {1, 2, 2, 0, 1, 1, 3, 0, 5, 0, -1}},
        {{"#"}, {1, 0, -1}},
    };
    for (const auto& c : cases) {
        CxImage image;
        DrawAscii(image, c.picture);
        EXPECT_EQ(BuildGlyphRunVector(image, kWhite), c.runs);
    }
}

TEST(GlyphRunVector, TextIsAnythingNotExactlyTheBackground)
{
    CxImage image;
    DrawAscii(image, {".g.", "..."}, {{'.', MakeColorRef(10, 20, 30)}, {'g', MakeColorRef(10, 20, 31)}});
    const std::vector<int32_t> runs = {1, 1, 1, 0, 3, 0, -1};
    EXPECT_EQ(BuildGlyphRunVector(image, MakeColorRef(10, 20, 30)), runs);
}

TEST(GlyphRunVector, DrawnTemplatesGiveBackTheirOwnRuns)
{
    for (int number = 1; number <= kGlyphTemplateCount; ++number) {
        SCOPED_TRACE(number);
        CxImage image;
        ASSERT_TRUE(DrawGlyph(image, GlyphTemplateRuns(number), MakeColorRef(52, 1, 1), kWhite));
        const std::vector<int32_t> runs = BuildGlyphRunVector(image, kWhite);
        const int first = GlyphTemplateOffset(number);
        const int mark = GlyphTemplateMarkOffset(number);
        std::vector<int32_t> expected(g_glyphTemplates + first, g_glyphTemplates + mark);
        expected.push_back(-1);
        EXPECT_EQ(runs, expected);
    }
}

TEST(GlyphRunVector, EmptyImageHasNoRows)
{
    CxImage empty;
    EXPECT_EQ(BuildGlyphRunVector(empty, kWhite), std::vector<int32_t>{-1});
}

} // namespace

#include "recognition/GlyphTemplates.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>

namespace {

struct TemplateShape {
    int number;
    char digit;
    int rows;
    int width;
};

// Digit, height and width of every template, in table order.
const TemplateShape kShapes[] = {
    {1, '2', 14, 11},  {2, '8', 14, 11},  {3, '0', 14, 11},  {4, '3', 14, 11},  {5, '1', 14, 7},
    {6, '5', 14, 11},  {7, '6', 14, 11},  {8, '4', 14, 12},  {9, '8', 10, 9},   {10, '0', 10, 9},
    {11, '8', 10, 9},  {12, '4', 10, 9},  {13, '8', 10, 9},  {14, '9', 10, 9},  {15, '5', 10, 9},
    {16, '6', 10, 9},  {17, '0', 10, 9},  {18, '1', 10, 6},  {19, '2', 10, 9},  {20, '3', 10, 9},
    {21, '5', 10, 9},  {22, '6', 10, 9},  {23, '7', 10, 9},  {24, '4', 10, 7},
};

TEST(GlyphTemplates, TableHoldsTwentyFourTemplatesEndingWithTheLastMark)
{
    ASSERT_EQ(std::size(g_glyphTemplates), 1380u);
    int marks = 0;
    for (int32_t entry : g_glyphTemplates) {
        if (entry < 0) {
            EXPECT_NE(GlyphMarkDigit(entry), 0) << "not a digit mark: " << entry;
            ++marks;
        }
    }
    EXPECT_EQ(marks, kGlyphTemplateCount);
    EXPECT_EQ(GlyphTemplateMarkOffset(kGlyphTemplateCount), kGlyphTemplateTableLength - 1);
    EXPECT_EQ(g_glyphTemplates[kGlyphTemplateTableLength - 1], -4);
}

TEST(GlyphTemplates, EveryTemplateHasItsDigitHeightAndOneWidthInEveryRow)
{
    ASSERT_EQ(std::size(kShapes), static_cast<size_t>(kGlyphTemplateCount));
    for (const TemplateShape& shape : kShapes) {
        SCOPED_TRACE(shape.number);
        EXPECT_EQ(GlyphTemplateDigit(shape.number), shape.digit);
        EXPECT_EQ(GlyphTemplateRows(shape.number), shape.rows);
        EXPECT_EQ(GlyphTemplateWidth(shape.number), shape.width);
        for (const std::vector<int>& row : GlyphTemplateRuns(shape.number)) {
            int width = 0;
            for (int run : row) {
                EXPECT_GT(run, 0);
                width += run;
            }
            EXPECT_EQ(width, shape.width);
            // Background first and last: an odd number of runs.
            EXPECT_EQ(row.size() % 2, 1u);
        }
    }
}

TEST(GlyphTemplates, RepeatedTemplatesEqualTheirOriginalsRunForRun)
{
    const int repeats[][2] = {{11, 9}, {13, 9}, {17, 10}, {22, 16}};
    for (const auto& pair : repeats) {
        SCOPED_TRACE(pair[0]);
        EXPECT_EQ(GlyphTemplateRuns(pair[0]), GlyphTemplateRuns(pair[1]));
        EXPECT_EQ(GlyphTemplateDigit(pair[0]), GlyphTemplateDigit(pair[1]));
    }
    EXPECT_NE(GlyphTemplateRuns(9), GlyphTemplateRuns(10));
}

TEST(GlyphTemplates, RunsOfFirstTemplateStartAtTheTableStart)
{
    const std::vector<int> firstRow = {2, 2, 2, 3, 2};
    const std::vector<int> lastRow = {1, 9, 1};
    std::vector<std::vector<int>> runs = GlyphTemplateRuns(1);
    ASSERT_EQ(runs.size(), 14u);
    EXPECT_EQ(runs.front(), firstRow);
    EXPECT_EQ(runs.back(), lastRow);
    EXPECT_EQ(GlyphTemplateOffset(1), 0);
}

TEST(GlyphTemplates, UnknownNumbersGiveEmptyAnswers)
{
    for (int number : {0, -1, 25}) {
        EXPECT_EQ(GlyphTemplateOffset(number), -1);
        EXPECT_EQ(GlyphTemplateDigit(number), 0);
        EXPECT_EQ(GlyphTemplateWidth(number), 0);
        EXPECT_TRUE(GlyphTemplateRuns(number).empty());
    }
}

TEST(GlyphTemplates, FindsTheFirstTemplateOfADigitInAFont)
{
    const struct {
        char digit;
        int rows;
        int number;
    } cases[] = {{'2', 14, 1}, {'8', 10, 9}, {'0', 10, 10}, {'4', 10, 12}, {'7', 10, 23},
                 {'7', 14, 0}, {'9', 14, 0}, {'1', 12, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FindGlyphTemplate(c.digit, c.rows), c.number) << c.digit << " in " << c.rows << " rows";
}

TEST(GlyphTemplates, HashListNamesEachOfItsDistinctHashes)
{
    std::set<uint32_t> distinct;
    std::map<char, int> perCharacter;
    for (const GlyphHashEntry& entry : g_glyphHashes) {
        distinct.insert(entry.hash);
        ++perCharacter[entry.character];
        EXPECT_EQ(LookUpGlyphHash(entry.hash), entry.character);
    }
    EXPECT_EQ(distinct.size(), 46u);
    const std::map<char, int> expected = {{'-', 1}, {'0', 7}, {'1', 4}, {'2', 6}, {'3', 4}, {'4', 4},
                                          {'5', 4}, {'6', 5}, {'7', 4}, {'8', 4}, {'9', 3}};
    EXPECT_EQ(perCharacter, expected);
    EXPECT_EQ(LookUpGlyphHash(0x30c0301eu), '-');
    EXPECT_EQ(LookUpGlyphHash(0xd927b5bfu), '7');
    EXPECT_EQ(LookUpGlyphHash(0xb0419347u), '9');
    EXPECT_EQ(LookUpGlyphHash(0xFFFFFFFFu), 0);
}

} // namespace

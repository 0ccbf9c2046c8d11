#include "recognition/GlyphTemplateWalk.h"
#include "recognition/GlyphTemplates.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<int>>;

std::vector<int32_t> RunVectorOf(const Rows& rows)
{
    std::vector<int32_t> runs;
    for (const std::vector<int>& row : rows) {
        runs.insert(runs.end(), row.begin(), row.end());
        runs.push_back(0);
    }
    runs.push_back(-1);
    return runs;
}

// Template 1 (a 2 of the 14-row font), changed in its first `count` rows by `change`.
Rows TemplateOneChanged(int count, void (*change)(std::vector<int>& row))
{
    Rows rows = GlyphTemplateRuns(1);
    for (int r = 0; r < count; ++r)
        change(rows[r]);
    return rows;
}

void WidenFirstRunByOne(std::vector<int>& row) { row[0] += 1; }
void WidenFirstRunByTwo(std::vector<int>& row) { row[0] += 2; }
void WidenFirstRunBySeven(std::vector<int>& row) { row[0] += 7; }
void AddTwoRuns(std::vector<int>& row) { row.insert(row.end(), {1, 1}); }
void AddSixRuns(std::vector<int>& row) { row.insert(row.end(), {1, 1, 1, 1, 1, 1}); }
void DropTwoRuns(std::vector<int>& row) { row.resize(row.size() - 2); }

TEST(GlyphTemplateWalk, CountsMismatchesAndSkipsAgainstOneTemplate)
{
    const struct {
        const char* what;
        Rows rows;
        bool accepted;
        int mismatches;
        int skips;
    } cases[] = {
        {"exact copy", GlyphTemplateRuns(1), true, 0, 0},
        {"every row off by 1", TemplateOneChanged(14, WidenFirstRunByOne), true, 0, 0},
        {"four runs off by 2", TemplateOneChanged(4, WidenFirstRunByTwo), true, 4, 0},
        {"five runs off by 2", TemplateOneChanged(5, WidenFirstRunByTwo), false, 5, 0},
        {"four runs off by 7", TemplateOneChanged(4, WidenFirstRunBySeven), true, 4, 0},
        {"two rows with surplus runs", TemplateOneChanged(2, AddTwoRuns), true, 0, 2},
        {"three rows with surplus runs", TemplateOneChanged(3, AddTwoRuns), false, 0, 3},
        {"two rows with many surplus runs", TemplateOneChanged(2, AddSixRuns), true, 0, 2},
        {"two rows short of runs", TemplateOneChanged(2, DropTwoRuns), true, 0, 2},
        {"three rows short of runs", TemplateOneChanged(3, DropTwoRuns), false, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GlyphTemplateFit fit;
        EXPECT_EQ(FitGlyphTemplate(RunVectorOf(c.rows), 1, fit), c.accepted);
        EXPECT_EQ(fit.mismatches, c.mismatches);
        EXPECT_EQ(fit.skips, c.skips);
    }
}

TEST(GlyphTemplateWalk, SurplusRunsArePassedOverUnpaired)
{
    // Row 0 of template 1 is 2 2 2 3 2. Surplus runs at a row's end are one skip; surplus runs at
    // its start shift the pairing: 9/2, 9/2 mismatch, 2/2, 2/3, 2/2 agree, and 3 2 are the surplus.
    Rows rows = GlyphTemplateRuns(1);
    rows[0] = {2, 2, 2, 3, 2, 9, 9};
    GlyphTemplateFit fit;
    EXPECT_TRUE(FitGlyphTemplate(RunVectorOf(rows), 1, fit));
    EXPECT_EQ(fit.mismatches, 0);
    EXPECT_EQ(fit.skips, 1);
    rows[0] = {9, 9, 2, 2, 2, 3, 2};
    EXPECT_TRUE(FitGlyphTemplate(RunVectorOf(rows), 1, fit));
    EXPECT_EQ(fit.mismatches, 2);
    EXPECT_EQ(fit.skips, 1);
}

TEST(GlyphTemplateWalk, AcceptsOnlyGlyphsWithTheTemplatesRowCount)
{
    Rows fewer = GlyphTemplateRuns(1);
    fewer.pop_back();
    Rows more = GlyphTemplateRuns(1);
    more.push_back({11});
    Rows twelveRows = GlyphTemplateRuns(9);
    twelveRows.push_back({9});
    twelveRows.push_back({9});
    GlyphTemplateFit fit;
    EXPECT_FALSE(FitGlyphTemplate(RunVectorOf(fewer), 1, fit));
    EXPECT_FALSE(FitGlyphTemplate(RunVectorOf(more), 1, fit));
    EXPECT_EQ(FindBestGlyphTemplate(RunVectorOf(fewer)).number, 0);
    EXPECT_EQ(FindBestGlyphTemplate(RunVectorOf(more)).number, 0);
    EXPECT_EQ(FindBestGlyphTemplate(RunVectorOf(twelveRows)).number, 0);
}

TEST(GlyphTemplateWalk, EveryExactTemplateReadsAsItsOwnDigit)
{
    for (int number = 1; number <= kGlyphTemplateCount; ++number) {
        SCOPED_TRACE(number);
        GlyphTemplateFit best = FindBestGlyphTemplate(RunVectorOf(GlyphTemplateRuns(number)));
        ASSERT_NE(best.number, 0);
        EXPECT_EQ(GlyphTemplateDigit(best.number), GlyphTemplateDigit(number));
        EXPECT_EQ(best.mismatches, 0);
        EXPECT_EQ(best.skips, 0);
        // A repeated template is found at its first copy.
        EXPECT_LE(best.number, number);
    }
}

TEST(GlyphTemplateWalk, BestFittingAcceptedTemplateWinsOverAnEarlierOne)
{
    // An exact 0 of the 10-row font lies within the limits of template 9 (an 8) as well, and an
    // exact 6 within those of template 10 (a 0); the earlier templates must not win.
    const struct {
        int image;
        int earlierAccepting;
        int winner;
    } cases[] = {{10, 9, 10}, {16, 10, 16}, {17, 9, 10}, {22, 10, 16}, {9, 10, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        std::vector<int32_t> runs = RunVectorOf(GlyphTemplateRuns(c.image));
        GlyphTemplateFit earlier;
        EXPECT_TRUE(FitGlyphTemplate(runs, c.earlierAccepting, earlier));
        EXPECT_GT(earlier.mismatches + earlier.skips, 0);
        EXPECT_EQ(FindBestGlyphTemplate(runs).number, c.winner);
    }
}

TEST(GlyphTemplateWalk, TableOrderBreaksTiesAndSkipsBreakEqualMismatches)
{
    // Template 9 with its fifth row replaced: template 9 (an 8) and template 10 (a 0) both fit
    // with one mismatch and one skip.
    Rows tie = GlyphTemplateRuns(9);
    tie[4] = {2, 2, 1, 1, 1, 1, 1};
    GlyphTemplateFit nine;
    GlyphTemplateFit ten;
    ASSERT_TRUE(FitGlyphTemplate(RunVectorOf(tie), 9, nine));
    ASSERT_TRUE(FitGlyphTemplate(RunVectorOf(tie), 10, ten));
    EXPECT_EQ(nine.mismatches, ten.mismatches);
    EXPECT_EQ(nine.skips, ten.skips);
    EXPECT_EQ(FindBestGlyphTemplate(RunVectorOf(tie)).number, 9);

    // Template 16 with rows 3 to 7 changed: templates 10 (a 0) and 16 (a 6) tie at two mismatches
    // and one skip, and the earlier 0 wins.
    Rows tieSix = {{3, 3, 3}, {2, 1, 3, 1, 2}, {2, 1, 3, 1, 2}, {1, 1, 7},       {1, 2, 1, 1, 1},
                   {1, 2, 3, 1, 2}, {1, 1, 5, 1, 1}, {2, 1, 4, 1, 1}, {2, 1, 3, 1, 2}, {3, 3, 3}};
    GlyphTemplateFit best = FindBestGlyphTemplate(RunVectorOf(tieSix));
    EXPECT_EQ(best.number, 10);
    EXPECT_EQ(best.mismatches, 2);
    EXPECT_EQ(best.skips, 1);
}

TEST(GlyphTemplateWalk, MalformedRunVectorsMatchNothing)
{
    std::vector<int32_t> exact = RunVectorOf(GlyphTemplateRuns(1));
    std::vector<int32_t> unterminated(exact.begin(), exact.end() - 1);
    std::vector<int32_t> noRowEnd = exact;
    noRowEnd.erase(noRowEnd.end() - 2);
    std::vector<int32_t> negativeRun = exact;
    negativeRun[3] = -5;
    for (const std::vector<int32_t>& runs : {unterminated, noRowEnd, negativeRun, std::vector<int32_t>{}}) {
        GlyphTemplateFit fit;
        EXPECT_FALSE(FitGlyphTemplate(runs, 1, fit));
        EXPECT_EQ(FindBestGlyphTemplate(runs).number, 0);
    }
}

} // namespace

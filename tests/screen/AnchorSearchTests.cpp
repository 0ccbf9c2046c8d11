// The anchor search of the location on synthetic snapshots: sectors, the page icon, the anchor
// mark with its colour counts, and the fallback marks.
#include <gtest/gtest.h>

#include <set>

#include "screen/AnchorSearch.h"
#include "screen/LocationFacts.h"
#include "screen/LocationState.h"
#include "tests/screen/ScreenFixture.h"
#include "toolkit/SnapshotPicture.h"
#include "toolkit/TemplatePictures.h"

namespace {

constexpr int WindowWidth = 864;
constexpr int WindowHeight = 687;

TEST(AnchorSectors, RotateThroughSixThenStayOnTheSquareWhileLocated)
{
    struct Case {
        int sector;
        bool located;
        int next;
    } cases[] = {{0, false, 1}, {1, false, 2}, {5, false, 6}, {6, false, 1},
                 {7, false, 1}, {3, true, 7},  {7, true, 7},  {0, true, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(NextAnchorSector(c.sector, c.located), c.next) << c.sector << (c.located ? " located" : "");
}

TEST(AnchorSectors, Rectangles)
{
    const PixelPoint hit{3, 500};
    struct Case {
        int sector;
        PixelRect rect;
    } cases[] = {
        {1, {0, 0, 432, 343}},   {2, {432, 0, 864, 343}}, {3, {0, 343, 432, 687}},  {4, {432, 343, 864, 687}},
        {5, {402, 0, 462, 687}}, {6, {0, 313, 864, 373}}, {7, {-22, 475, 28, 525}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnchorSectorRect(c.sector, WindowWidth, WindowHeight, hit), c.rect) << "sector " << c.sector;
}

class AnchorSearch : public SnapshotTest {
protected:
    void SetUp() override
    {
        SnapshotTest::SetUp();
        StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
        g_anchorHit = {};
        g_pageIconSeen = false;
        g_anchorInLeftThird = false;
    }

    static PixelRect Whole() { return {0, 0, WindowWidth, WindowHeight}; }
};

void PutConfirmedMark(int mark, PixelPoint at, ColorRef bar = AnchorDarkBarColour, bool orangeAbove = false)
{
    PutTemplate(mark, at);
    FillSnapshot({at.x + 35, at.y - 8, at.x + 140, at.y + 10}, bar);
    const PixelRect orange = orangeAbove ? AnchorOrangeAboveRect : AnchorOrangeBelowRect;
    FillSnapshot({at.x + orange.left, at.y + orange.top, at.x + orange.right, at.y + orange.bottom},
                 AnchorOrangeColour);
}

TEST_F(AnchorSearch, ConfirmedMarkGivesTheAnchor)
{
    struct Case {
        const char* what;
        int mark;
        PixelPoint at;
        ColorRef bar;
        bool orangeAbove;
        bool leftThird;
    } cases[] = {
        {"998 in the left third", IDB_ANCHOR_MARK_1, {200, 300}, AnchorDarkBarColour, false, true},
        {"997 right of the left third", IDB_ANCHOR_MARK_2, {288, 300}, AnchorDarkBarColour, false, false},
        {"996 with a black bar", IDB_ANCHOR_MARK_3, {100, 300}, AnchorDarkBarBlack, false, true},
        {"998 with the orange above", IDB_ANCHOR_MARK_1, {287, 300}, AnchorDarkBarColour, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
        PutConfirmedMark(c.mark, c.at, c.bar, c.orangeAbove);
        PixelPoint anchor;
        ASSERT_TRUE(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor));
        EXPECT_EQ(anchor, c.at);
        EXPECT_EQ(g_anchorHit, c.at);
        EXPECT_EQ(g_anchorInLeftThird, c.leftThird);
        EXPECT_EQ(g_colorTolerance, DefaultColorTolerance);
    }
}

TEST_F(AnchorSearch, ColourCountsBelowTheirMinimumRejectTheMark)
{
    struct Case {
        const char* what;
        PixelRect bar; // relative to the mark
        PixelRect orange;
    } cases[] = {
        {"no dark bar", {}, {20, 12, 30, 28}},
        {"49 dark pixels", {35, -8, 41, -2}, {20, 12, 30, 28}}, // 7 x 7
        {"no orange", {35, -8, 140, 10}, {}},
        {"9 orange pixels", {35, -8, 140, 10}, {20, 12, 28, 12}},
    };
    const PixelPoint at{200, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
        PutTemplate(IDB_ANCHOR_MARK_1, at);
        if (c.bar.right)
            FillSnapshot({at.x + c.bar.left, at.y + c.bar.top, at.x + c.bar.right, at.y + c.bar.bottom},
                         AnchorDarkBarColour);
        if (c.orange.right)
            FillSnapshot({at.x + c.orange.left, at.y + c.orange.top, at.x + c.orange.right, at.y + c.orange.bottom},
                         AnchorOrangeColour);
        PixelPoint anchor{-1, -1};
        EXPECT_FALSE(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor));
        EXPECT_EQ(anchor, (PixelPoint{-1, -1}));
        EXPECT_EQ(g_anchorHit, at); // the hit is kept even when its counts fail
        EXPECT_FALSE(g_anchorInLeftThird);
    }
}

TEST_F(AnchorSearch, RejectedFirstMarkStopsTheMarkSearch)
{
    // 998 without its colours, and a confirmed 997 elsewhere: 997 is not tried.
    std::set<int> asked;
    SetTemplateSource([&asked](int number, CxImage& picture) {
        asked.insert(number);
        return ReadArtPicture(number, picture);
    });
    PutTemplate(IDB_ANCHOR_MARK_1, {100, 100});
    PutConfirmedMark(IDB_ANCHOR_MARK_2, {300, 400});
    PixelPoint anchor;
    EXPECT_FALSE(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor));
    EXPECT_EQ(asked.count(IDB_ANCHOR_MARK_2), 0u);
    EXPECT_EQ(asked.count(IDB_FALLBACK_MARK_1), 1u);
}

TEST_F(AnchorSearch, FallbackMarksGiveTheAnchorWithTheirOffsets)
{
    const PixelPoint at{600, 400};
    struct Case {
        int mark;
        PixelPoint anchor;
    } cases[] = {
        {IDB_FALLBACK_MARK_1, at},
        {IDB_FALLBACK_MARK_2, at},
        {IDB_FALLBACK_MARK_3, at},
        {IDB_FALLBACK_MARK_4, at},
        {IDB_FALLBACK_OFFSET_MARK, {at.x - 562, at.y - 276}},
        {IDB_FALLBACK_LOW_MARK_1, {at.x + 16, at.y - 228}},
        {IDB_FALLBACK_LOW_MARK_2, {at.x + 16, at.y - 228}},
        {IDB_CLOSE_SIDE_1, at},
        {IDB_CLOSE_SIDE_2, at},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << c.mark);
        StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
        PutTemplate(c.mark, at);
        PixelPoint anchor;
        ASSERT_TRUE(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor));
        EXPECT_EQ(anchor, c.anchor);
        EXPECT_EQ(g_anchorHit, at);
        EXPECT_FALSE(g_anchorInLeftThird);
        EXPECT_EQ(g_colorTolerance, DefaultColorTolerance);
    }
}

TEST_F(AnchorSearch, FallbackRowsInTheirOrderAndTolerances)
{
    // The earlier row wins wherever it stands.
    PutTemplate(IDB_FALLBACK_LOW_MARK_1, {100, 500});
    PutTemplate(IDB_FALLBACK_OFFSET_MARK, {700, 600});
    PixelPoint anchor;
    ASSERT_TRUE(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor));
    EXPECT_EQ(anchor, (PixelPoint{700 - 562, 600 - 276}));

    // 20 off per channel: the rows at 25 still find their marks, the rows at 2 do not.
    struct Case {
        int mark;
        bool found;
    } cases[] = {{IDB_FALLBACK_MARK_3, true},
                 {IDB_FALLBACK_OFFSET_MARK, true},
                 {IDB_FALLBACK_LOW_MARK_2, false},
                 {IDB_CLOSE_SIDE_1, false}};
    for (const Case& c : cases) {
        StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
        PutTemplate(c.mark, {400, 400});
        ShiftSnapshotColours({380, 380, 420, 420}, 20);
        EXPECT_EQ(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor), c.found) << "mark " << c.mark;
    }
}

TEST_F(AnchorSearch, OnlyTheSectorIsSearched)
{
    PutConfirmedMark(IDB_ANCHOR_MARK_1, {600, 500}); // in sector 4 only
    for (int sector = 1; sector <= 6; ++sector) {
        PixelPoint anchor;
        const bool found = SearchAnchor(SnapshotPicture(), WindowWidth,
                                        AnchorSectorRect(sector, WindowWidth, WindowHeight, {}), anchor);
        EXPECT_EQ(found, sector == 4) << "sector " << sector;
    }
}

TEST_F(AnchorSearch, SearchesReachingBeyondTheSnapshotSeeOnlyItsInside)
{
    PixelPoint anchor;
    // Sector 7 about a hit near the corner reaches above and left of the picture.
    PutConfirmedMark(IDB_ANCHOR_MARK_1, {4, 12});
    EXPECT_TRUE(
        SearchAnchor(SnapshotPicture(), WindowWidth, AnchorSectorRect(7, WindowWidth, WindowHeight, {4, 12}), anchor));
    EXPECT_EQ(anchor, (PixelPoint{4, 12}));

    // The dark bar's count at hx + 140 reaches beyond the right edge: the 25 columns inside
    // (475 pixels) confirm the mark; 2 columns inside (38 pixels) do not.
    for (int inside : {25, 2}) {
        StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
        const PixelPoint at{WindowWidth + 1 - 35 - inside, 300};
        PutConfirmedMark(IDB_ANCHOR_MARK_1, at);
        EXPECT_EQ(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor), inside == 25) << inside;
    }

    // A mark cut by the picture's edge is not found.
    StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
    PutConfirmedMark(IDB_ANCHOR_MARK_1, {100, 2});
    EXPECT_FALSE(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor));
}

TEST_F(AnchorSearch, PageIconInTheRightStripWithSomeWrongPixels)
{
    struct Case {
        const char* what;
        PixelPoint at;
        int wrongRows; // rows of the icon overpainted (23 pixels each)
        bool seen;
    } cases[] = {
        {"in the strip", {WindowWidth - 20, 100}, 0, true},
        {"3 rows wrong (69 of 529, within 15 %)", {WindowWidth - 20, 200}, 3, true},
        {"4 rows wrong (92 of 529)", {WindowWidth - 20, 200}, 4, false},
        {"left of the strip", {WindowWidth - 70, 100}, 0, false},
        {"below the strip", {WindowWidth - 20, 400}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartSnapshot(WindowWidth + 1, WindowHeight + 1, SnapshotBackground);
        PutTemplate(IDB_PAGE_ICON, c.at);
        if (c.wrongRows)
            FillSnapshot({c.at.x - 11, c.at.y - 11, c.at.x + 11, c.at.y - 12 + c.wrongRows}, 0x808080);
        PutConfirmedMark(IDB_ANCHOR_MARK_1, {200, 300});
        PixelPoint anchor;
        EXPECT_TRUE(SearchAnchor(SnapshotPicture(), WindowWidth, Whole(), anchor));
        EXPECT_EQ(g_pageIconSeen, c.seen);
        if (c.seen) {
            EXPECT_EQ(g_pageIconPoint, c.at);
        }
    }
}

} // namespace

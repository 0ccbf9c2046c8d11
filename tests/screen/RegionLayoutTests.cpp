// The region layout from the anchor and the region tests on synthetic snapshots.
#include <gtest/gtest.h>

#include <set>

#include "game/ReaderSignals.h"
#include "screen/RegionTable.h"
#include "tests/screen/ScreenFixture.h"
#include "toolkit/TemplatePictures.h"

namespace {

const PixelPoint Anchor{300, 300};

bool IsSpecial(int region) { return region == RegionClose || region == RegionPlayAgain; }

TEST(RegionLayout, RectanglesAndPlayerPointsFollowTheAnchor)
{
    struct Case {
        PixelPoint anchor;
        int region;
        PixelRect rect;
    } cases[] = {
        {{100, 300}, RegionPlayers, {462, 527, 579, 557}},    {{100, 300}, RegionPlayer1Panel, {517, 119, 529, 131}},
        {{1, 1}, RegionDismissCorner, {-129, 325, -83, 366}}, {{1, 1}, RegionSpareSquare, {89, 27, 114, 52}},
        {{250, 181}, RegionPlayer1Panel, {667, 0, 679, 12}},  {{250, 181}, RegionPlayAgain, {817, 438, 927, 471}},
    };
    for (const Case& c : cases) {
        AnchoredScreen screen;
        screen.LayOutAt(c.anchor);
        EXPECT_EQ(screen.GetRegion(c.region), c.rect) << "region " << c.region;
    }

    AnchoredScreen screen;
    screen.LayOutAt({100, 300});
    const PixelPoint players[PlayerClickPointCount] = {{635, 260}, {654, 303}, {635, 346}};
    for (int i = 0; i < PlayerClickPointCount; ++i)
        EXPECT_EQ(g_playerClickPoints[i], players[i]) << "player " << i + 2;
    for (int region : {0, 1, 5, 11, int(RegionTokens), int(RegionEnginePoint)})
        EXPECT_EQ(screen.GetRegion(region), RegionResetRect) << "region " << region;
}

using RegionTests = SnapshotTest;

// Each ordinary test: the first template, the second, or neither, in the region's rectangle.
TEST_F(RegionTests, OrdinaryTestsFindEitherTemplateInTheirRectangle)
{
    for (int region = 0; region < RegionCount; ++region) {
        const int count = RegionTemplateCount(region);
        if (count == 0 || IsSpecial(region))
            continue;
        for (int shown = -1; shown < count; ++shown) {
            SCOPED_TRACE(testing::Message() << "region " << region << ", template " << shown);
            StartSnapshot(1000, 800, SnapshotBackground);
            AnchoredScreen screen;
            screen.LayOutAt(Anchor);
            if (shown >= 0)
                PutTemplate(RegionLayouts[region].templates[shown], Centre(screen.GetRegion(region)));
            EXPECT_EQ(screen.TestRegion(region), shown >= 0 ? 'X' : '.');
            EXPECT_EQ(g_colorTolerance, DefaultColorTolerance);
        }
    }
}

TEST_F(RegionTests, TemplateOutsideTheRectangleIsNotFound)
{
    AnchoredScreen screen;
    screen.LayOutAt(Anchor);
    const PixelRect bail = screen.GetRegion(RegionBail);
    PutTemplate(IDB_BAIL_1, {bail.right + 40, Centre(bail).y});
    EXPECT_EQ(screen.TestRegion34(), '.');
}

TEST_F(RegionTests, FirstTemplateFoundLeavesTheSecondUnsearched)
{
    std::set<int> asked;
    SetTemplateSource([&asked](int number, CxImage& picture) {
        asked.insert(number);
        return ReadArtPicture(number, picture);
    });
    AnchoredScreen screen;
    screen.LayOutAt(Anchor);
    PutTemplate(IDB_JAIL_1, Centre(screen.GetRegion(RegionJail)));
    EXPECT_EQ(screen.TestRegion32(), 'X');
    EXPECT_EQ(asked, (std::set<int>{IDB_JAIL_1}));
}

TEST_F(RegionTests, TolerancesOfTheTable)
{
    // A template drawn 20 off per channel is found at 25 and 35, never at 2.
    struct Case {
        int region;
        int templ;
        bool found;
    } cases[] = {{RegionBail, IDB_BAIL_1, true},
                 {RegionThirdPlayer, IDB_THIRD_PLAYER, true},
                 {RegionPlayer1Panel, IDB_PLAYER1_PANEL, false},
                 {RegionBoardSelect, IDB_BOARD_SELECT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.region);
        StartSnapshot(1000, 800, SnapshotBackground);
        AnchoredScreen screen;
        screen.LayOutAt(Anchor);
        const PixelRect rect = screen.GetRegion(c.region);
        PutTemplate(c.templ, Centre(rect));
        ShiftSnapshotColours(rect, 20);
        EXPECT_EQ(screen.TestRegion(c.region), c.found ? 'X' : '.');
    }
}

TEST_F(RegionTests, UntestedRegionsAreNeverShown)
{
    AnchoredScreen screen;
    screen.LayOutAt(Anchor);
    for (int region : {0, 7, 11, int(RegionDismissCorner), int(RegionDismissSpare), int(RegionTokens),
                       int(RegionSpareSquare), int(RegionEnginePoint)}) {
        FillSnapshot(screen.GetRegion(region), 0xFFFFFF);
        EXPECT_EQ(screen.TestRegion(region), '.') << "region " << region;
    }
    // Region 18 lies on 23: its element there is 23's, never 18's.
    PutTemplate(IDB_TRADE_PARTNER_1, Centre(screen.GetRegion(RegionTradePartner)));
    EXPECT_EQ(screen.TestRegion23(), 'X');
    EXPECT_EQ(screen.TestRegion(RegionDismissSpare), '.');
}

TEST_F(RegionTests, RectangleAtTheResetValueIsNeverSearched)
{
    // Every template a picture of one background pixel, found wherever the search looks: only a
    // rectangle that is never searched answers '.'.
    std::set<int> asked;
    const TemplateSource backgroundPixel = [&asked](int number, CxImage& picture) {
        asked.insert(number);
        if (!picture.Create(1, 1, 24, CXIMAGE_FORMAT_UNKNOWN))
            return false;
        picture.SetPixelColorRef(0, 0, SnapshotBackground);
        return true;
    };
    for (int region = 0; region < RegionCount; ++region) {
        if (RegionTemplateCount(region) == 0 || IsSpecial(region))
            continue;
        SCOPED_TRACE(testing::Message() << "region " << region);
        SetTemplateSource(backgroundPixel); // forgets the pictures decoded for the region before
        asked.clear();
        AnchoredScreen screen;
        ASSERT_EQ(screen.GetRegion(region), RegionResetRect);
        EXPECT_EQ(screen.TestRegion(region), '.');
        EXPECT_TRUE(asked.empty());

        screen.LayOutAt(Anchor);
        EXPECT_EQ(screen.TestRegion(region), 'X');
    }
}

TEST_F(RegionTests, CloseButtonMovesItsRectangleToWhatItFound)
{
    const PixelRect table = RegionRectAt(RegionClose, Anchor.x, Anchor.y);
    const PixelPoint side{Anchor.x + 37, Anchor.y + 2};
    struct Case {
        int templ; // 0: none shown
        PixelPoint at;
        char answer;
        PixelRect rect;
    } cases[] = {
        {IDB_CLOSE_1,
         Centre(table),
         'X',
         {Centre(table).x - 50, Centre(table).y - 15, Centre(table).x + 52, Centre(table).y + 15}},
        {IDB_CLOSE_2,
         {table.left + 20, table.top + 10},
         'X',
         {table.left - 30, table.top - 5, table.left + 72, table.top + 25}},
        {IDB_CLOSE_SIDE_1, side, 'X', {side.x - 5, side.y - 9, side.x + 78, side.y + 11}},
        {IDB_CLOSE_SIDE_2, side, 'X', {side.x - 5, side.y - 9, side.x + 78, side.y + 11}},
        {0, {}, '.', {Anchor.x - 27, Anchor.y - 25, Anchor.x + 101, Anchor.y + 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "template " << c.templ);
        StartSnapshot(1000, 800, SnapshotBackground);
        AnchoredScreen screen;
        screen.LayOutAt(Anchor);
        if (c.templ)
            PutTemplate(c.templ, c.at);
        EXPECT_EQ(screen.TestRegion13(), c.answer);
        EXPECT_EQ(screen.GetRegion(RegionClose), c.rect);
        EXPECT_EQ(g_colorTolerance, DefaultColorTolerance);
    }
}

TEST_F(RegionTests, CloseButtonSideLookIsSearchedAtItsOwnTolerance)
{
    // The side look 30 off per channel is beyond its tolerance of 25.
    AnchoredScreen screen;
    screen.LayOutAt(Anchor);
    const PixelPoint side{Anchor.x + 37, Anchor.y + 2};
    PutTemplate(IDB_CLOSE_SIDE_1, side);
    ShiftSnapshotColours({side.x - 10, side.y - 20, side.x + 10, side.y + 20}, 30);
    EXPECT_EQ(screen.TestRegion13(), '.');
}

// The anchor mark as the game shows it on the game-over screen, with its dark bar and orange mark.
void PutConfirmedMark(PixelPoint at, bool darkBar, bool orange)
{
    PutTemplate(IDB_ANCHOR_MARK_1, at);
    if (darkBar)
        FillSnapshot({at.x + 35, at.y - 8, at.x + 140, at.y + 10}, 0x212121);
    if (orange)
        FillSnapshot({at.x + 20, at.y + 12, at.x + 30, at.y + 28}, 0x0096FF);
}

TEST_F(RegionTests, PlayAgainInItsTwoLooks)
{
    const PixelRect table = RegionRectAt(RegionPlayAgain, Anchor.x, Anchor.y);
    const PixelRect markSearch{Anchor.x - 82, Anchor.y - 66, Anchor.x + 216, Anchor.y + 86};
    const PixelPoint mark{Anchor.x + 10, Anchor.y + 20};
    const PixelRect markFound{mark.x + 30, mark.y - 12, mark.x + 152, mark.y + 15};
    struct Case {
        const char* what;
        int button; // 0: none
        bool markShown;
        bool darkBar;
        char answer;
        PixelRect rect;
    } cases[] = {
        {"first button look", IDB_PLAY_AGAIN_1, false, false, 'X', table},
        {"second button look", IDB_PLAY_AGAIN_2, false, false, 'X', table},
        {"confirmed anchor mark", 0, true, true, 'X', markFound},
        {"mark without its dark bar", 0, true, false, '.', markSearch},
        {"nothing", 0, false, false, '.', markSearch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartSnapshot(1000, 800, SnapshotBackground);
        AnchoredScreen screen;
        screen.LayOutAt(Anchor);
        if (c.button)
            PutTemplate(c.button, Centre(table));
        if (c.markShown)
            PutConfirmedMark(mark, c.darkBar, true);
        EXPECT_EQ(screen.TestRegion20(), c.answer);
        EXPECT_EQ(screen.GetRegion(RegionPlayAgain), c.rect);
        EXPECT_EQ(g_colorTolerance, DefaultColorTolerance);
    }
}

TEST_F(RegionTests, WideButtonSetsTheMarkClickFlagOnlyWhenFound)
{
    AnchoredScreen screen;
    screen.LayOutAt(Anchor);
    g_markClickFlag = 1000;
    EXPECT_EQ(screen.TestRegion41(), '.');
    EXPECT_EQ(g_markClickFlag, 1000);
    PutTemplate(IDB_WIDE_BUTTON_2, Centre(screen.GetRegion(RegionWideButton)));
    EXPECT_EQ(screen.TestRegion41(), 'X');
    EXPECT_EQ(g_markClickFlag, -1000);
}

TEST_F(RegionTests, RectangleReachingBeyondTheSnapshotSeesOnlyItsInside)
{
    // Anchor near the top: region 45's rectangle starts above the picture. Its template still fits
    // when drawn inside; cut by the picture's edge, it is not found.
    const PixelPoint nearTop{300, 175};
    AnchoredScreen screen;
    screen.LayOutAt(nearTop);
    const PixelRect panel = screen.GetRegion(RegionPlayer1Panel);
    ASSERT_LT(panel.top, 0);
    PutTemplate(IDB_PLAYER1_PANEL, {panel.left + 3, 3});
    EXPECT_EQ(screen.TestRegion45(), 'X');
    StartSnapshot(1000, 800, SnapshotBackground);
    PutTemplate(IDB_PLAYER1_PANEL, {panel.left + 3, 1});
    EXPECT_EQ(screen.TestRegion45(), '.');
}

} // namespace

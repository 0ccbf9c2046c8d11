// The reading pass on the shipped scenario's scenes, painted as the page paints them: the state
// string of every scene, the numbers, board marks and owners, and the flags across scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/ReaderSignals.h"
#include "game/StreetTables.h"
#include "recognition/GlyphTemplates.h"
#include "screen/AnchorSearch.h"
#include "screen/BoardTables.h"
#include "screen/CapturePictures.h"
#include "screen/CaptureRects.h"
#include "screen/RegionTable.h"
#include "settings/OptionSet.h"
#include "tests/gamepage/SceneLayout.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/PlacedScreen.h"

namespace {

class ReadingPassTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallArtTemplates();
        g_emptyState = CString('.', RegionCount);
        g_firstGroup = true;
    }

    CString Read(const Scene& scene)
    {
        EXPECT_TRUE(m_screen.ShowScene(scene)) << scene.name;
        return m_screen.ReadLocatedScreen(false);
    }

    CString Read(const char* name) { return Read(ShippedScene(name)); }

    PlacedScreen m_screen;
};

PixelRect AtAnchor(const PixelRect& offsets, PixelPoint anchor)
{
    return {anchor.x + offsets.left, anchor.y + offsets.top, anchor.x + offsets.right, anchor.y + offsets.bottom};
}

std::vector<int> LiveOwners()
{
    std::vector<int> owners;
    for (const property& street : g_liveStreets)
        owners.push_back(street.owner);
    return owners;
}

TEST_F(ReadingPassTest, EverySceneLocatesAtItsAnchor)
{
    for (const Scene& scene : ShippedScenario().scenes) {
        CxImage window;
        ASSERT_TRUE(PaintSceneWindow(scene, window)) << scene.name;
        PixelPoint anchor;
        const PixelRect whole{0, 0, SceneWindowWidth - 1, SceneWindowHeight - 1};
        ASSERT_TRUE(SearchAnchor(window, SceneWindowWidth, whole, anchor)) << scene.name;
        EXPECT_EQ(anchor, SceneAnchor(scene)) << scene.name;
    }
}

TEST_F(ReadingPassTest, EverySceneReadsToItsStateString)
{
    ASSERT_GT(ShippedScenario().scenes.size(), 20u);
    for (const Scene& scene : ShippedScenario().scenes) {
        const CString state = Read(scene);
        EXPECT_EQ(state.str(), ExpectedSceneState(scene).str()) << scene.name;
    }
}

TEST_F(ReadingPassTest, EverySceneGivesItsBoardMarksAndPanelOwners)
{
    for (const Scene& scene : ShippedScenario().scenes) {
        if (!scene.trade[TradeLeft].shown && !scene.trade[TradeRight].shown) {
            CString blank('.', RegionCount);
            m_screen.LayoutStreetCells(blank, 0, true);
        }
        Read(scene);
        const BoardMarkList expected = ExpectedBoardMarks(scene);
        ASSERT_EQ(g_liveBoardMarks.size(), expected.size()) << scene.name;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(g_liveBoardMarks[i].x, expected[i].x) << scene.name << " mark " << i;
            EXPECT_EQ(g_liveBoardMarks[i].y, expected[i].y) << scene.name << " mark " << i;
        }
        if (!scene.panelRows.empty()) {
            EXPECT_EQ(LiveOwners(), ExpectedPanelOwners(scene, true)) << scene.name;
        }
    }
}

TEST_F(ReadingPassTest, AuctionNumbersAreKeptAboveZeroAndClearedWhenTheAuctionIsGone)
{
    Read("auction");
    EXPECT_EQ(g_auctionPrice, 120);
    EXPECT_EQ(g_auctionBid, 130);
    Read("auction-raised");
    EXPECT_EQ(g_auctionPrice, 140);
    EXPECT_EQ(g_auctionBid, 150);

    Scene unreadable = ShippedScene("auction");
    unreadable.numbers.clear();
    Read(unreadable);
    EXPECT_EQ(g_auctionPrice, 140);
    EXPECT_EQ(g_auctionBid, 150);

    // A pass without the auction screen: the next auction starts from nothing.
    Read("turn-end");
    EXPECT_EQ(g_auctionPrice, 0);
    EXPECT_EQ(g_auctionBid, 0);
    Read(unreadable);
    EXPECT_EQ(g_auctionPrice, 0);
    EXPECT_EQ(g_auctionBid, 0);
}

TEST_F(ReadingPassTest, NumbersWithTheMostDigitsTheRectanglesHold)
{
    Scene scene = ShippedScene("auction");
    for (SceneNumber& number : scene.numbers) {
        // The longest number of the font's digits that the page can still draw in the rectangle.
        const int rows = number.font == GlyphFont::Tall ? 14 : 10;
        std::string digits;
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (FindGlyphTemplate(digit, rows) != 0)
                digits += digit;
        }
        if (FindGlyphTemplate('0', rows) != 0)
            digits += '0';
        ASSERT_FALSE(digits.empty());
        unsigned best = 0;
        unsigned value = 0;
        for (size_t i = 0; i < 9; ++i) {
            value = value * 10 + static_cast<unsigned>(digits[i % digits.size()] - '0');
            SceneNumber trial = number;
            trial.value = value;
            std::vector<PageItem> items;
            std::string error;
            if (!LayOutNumber(SceneAnchor(scene), trial, items, error))
                break;
            best = value;
        }
        ASSERT_GT(best, 999u);
        number.value = best;
    }
    Read(scene);
    EXPECT_EQ(static_cast<unsigned>(g_auctionPrice), SceneNumberValue(scene, NumberPlace::AuctionPrice));
    EXPECT_EQ(static_cast<unsigned>(g_auctionBid), SceneNumberValue(scene, NumberPlace::AuctionBid));
}

TEST_F(ReadingPassTest, GameOverNumbersFromTheFirstPlaceOrElseTheSecond)
{
    struct Case {
        const char* scene;
        int tokens;
        int score;
    };
    const Case cases[] = {{"game-over", 36, 2450}, {"game-over-dark", 24, 1830}, {"turn", 0, 0}};
    for (const Case& c : cases) {
        Read(c.scene);
        EXPECT_EQ(m_screen.ReadGameOverTokens(), c.tokens) << c.scene;
        EXPECT_EQ(m_screen.ReadGameOverScore(), c.score) << c.scene;
    }
}

TEST_F(ReadingPassTest, SelectionFlagsAcrossScenes)
{
    Read("turn-end"); // region 17 clears them all
    EXPECT_FALSE(g_bar1SelectEmpty || g_bar3SelectEmpty || g_bar4SelectEmpty || g_tradeDialogSeen);

    Read("select"); // bar 1's selection with marks
    EXPECT_FALSE(g_bar1SelectEmpty);
    EXPECT_EQ(g_liveBoardMarks.size(), 3u);

    Read("select-empty"); // bar 3's selection without marks
    EXPECT_TRUE(g_bar3SelectEmpty);
    EXPECT_TRUE(g_liveBoardMarks.empty());

    Read("turn-three"); // no selection: the flag stays, the marks go
    EXPECT_TRUE(g_bar3SelectEmpty);

    Read("select-chosen"); // marks found: bar 3's flag goes back to 0 whatever region 54 shows
    EXPECT_FALSE(g_liveBoardMarks.empty());
    EXPECT_FALSE(g_bar3SelectEmpty);

    Scene bar1Empty = ShippedScene("select-empty");
    bar1Empty.regions[0].region = RegionBar1Select;
    Read(bar1Empty);
    EXPECT_TRUE(g_bar1SelectEmpty);
    Read("select"); // marks found: bar 1's flag stays until region 17
    EXPECT_TRUE(g_bar1SelectEmpty);
    Read("turn-end");
    EXPECT_FALSE(g_bar1SelectEmpty);
}

TEST_F(ReadingPassTest, TurnButtonHidesTheTurnResetAndKeepsTheFlags)
{
    Read("select-empty");
    ASSERT_TRUE(g_bar3SelectEmpty);

    // Both elements side by side in their shared place: the turn button's at its left edge.
    Scene scene = ShippedScene("turn");
    scene.regions.erase(std::remove_if(scene.regions.begin(), scene.regions.end(),
                                       [](const SceneRegion& r) { return r.region == RegionTurnButton; }),
                        scene.regions.end());
    ASSERT_TRUE(m_screen.ShowScene(scene));
    const PixelPoint a = m_screen.GetAnchor();
    PutTemplate(RegionLayouts[RegionTurnButton].templates[0], {a.x + 177, a.y + 32});
    PutTemplate(RegionLayouts[RegionTurnReset].templates[0], {a.x + 225, a.y + 18});
    const CString state = m_screen.ReadLocatedScreen(false);
    EXPECT_EQ(state[RegionTurnButton], 'X');
    EXPECT_EQ(state[RegionTurnReset], '.');
    EXPECT_TRUE(g_bar3SelectEmpty);

    // Without the turn button the same picture shows the turn reset, which clears the flags.
    PutTemplate(RegionLayouts[RegionTurnButton].templates[0], {a.x + 300, a.y + 32});
    FillSnapshot({a.x + 176, a.y + 16, a.x + 178, a.y + 48}, ButtonPlateColour);
    EXPECT_EQ(m_screen.ReadLocatedScreen(false)[RegionTurnReset], 'X');
    EXPECT_FALSE(g_bar3SelectEmpty);
}

TEST_F(ReadingPassTest, TradeDialogFlagsLayoutAndOwners)
{
    Read("turn-two");
    Read("trade");
    EXPECT_TRUE(g_tradeDialogSeen);
    EXPECT_TRUE(g_tradeLayout);
    EXPECT_EQ(g_captureRect, AtAnchor(TradeDialogCaptureRect, m_screen.GetAnchor()));
    ASSERT_EQ(g_liveStreets.size(), static_cast<size_t>(BoardStreetCount));
    const PixelPoint anchor = m_screen.GetAnchor();
    for (int street : {0, 1, 3, 5, 6}) {
        const property& record = g_liveStreets[static_cast<size_t>(street)];
        const int column = street < 5 ? 0 : TradeColumnStep;
        EXPECT_EQ(record.owner, street < 5 ? 1 : 2) << street;
        EXPECT_FALSE(record.marked) << street;
        EXPECT_EQ(record.clickX, anchor.x + TradeProbeOffsets[street].x + column) << street;
        EXPECT_EQ(record.clickY, anchor.y + TradeProbeOffsets[street].y) << street;
    }
    EXPECT_EQ(g_liveStreets[2].owner, 0);
    EXPECT_EQ(g_liveStreets[2].clickX, -1);

    Read("trade-marked");
    EXPECT_TRUE(g_liveStreets[5].marked);
    EXPECT_EQ(g_liveStreets[5].owner, 2);
    EXPECT_FALSE(g_liveStreets[6].marked);

    // The first pass without the dialog lays the table out again for the panels.
    Read("turn-two");
    EXPECT_FALSE(g_tradeLayout);
    EXPECT_TRUE(g_tradeDialogSeen);
    EXPECT_FALSE(g_liveStreets[5].marked);
    EXPECT_EQ(g_liveStreets[5].clickX, -1);
    EXPECT_EQ(LiveOwners(), ExpectedPanelOwners(ShippedScene("turn-two"), true));
}

TEST_F(ReadingPassTest, TradeDialogSidesFollowTheUsersPanel)
{
    struct Case {
        bool userPanel;
        int leftOwner;
        int rightOwner;
    };
    for (const Case& c : {Case{true, 1, 2}, Case{false, 2, 1}}) {
        Scene scene = ShippedScene("trade");
        if (!c.userPanel)
            scene.regions.erase(scene.regions.begin()); // region 45
        scene.trade[TradeLeft].cards = {{0, false}, {7, true}};
        scene.trade[TradeRight].cards = {{0, false}, {9, false}};
        Read(scene);
        EXPECT_EQ(g_liveStreets[7].owner, c.leftOwner);
        EXPECT_TRUE(g_liveStreets[7].marked);
        EXPECT_EQ(g_liveStreets[9].owner, c.rightOwner);
        // Listed in both columns: the partner's side is read last.
        EXPECT_EQ(g_liveStreets[0].owner, 2);
    }
}

TEST_F(ReadingPassTest, FirstGroupOffClearsStreetsZeroAndOneEverywhere)
{
    g_firstGroup = false;
    for (const char* name : {"turn", "trade", "start"}) {
        Read(name);
        ASSERT_EQ(g_liveStreets.size(), static_cast<size_t>(BoardStreetCount)) << name;
        EXPECT_EQ(g_liveStreets[0].owner, 0) << name;
        EXPECT_EQ(g_liveStreets[1].owner, 0) << name;
    }
}

TEST_F(ReadingPassTest, FirstPassWithoutPanelsCreatesTheTableBeforeClearingTheFirstGroup)
{
    g_firstGroup = false;
    ASSERT_TRUE(g_liveStreets.empty());
    Read("start");
    ASSERT_EQ(g_liveStreets.size(), static_cast<size_t>(BoardStreetCount));
    EXPECT_EQ(g_liveStreets[0].probeX, m_screen.GetAnchor().x + PanelProbeOffsets[0].x);
}

TEST_F(ReadingPassTest, EveryOwnerCombinationOfAColourGroup)
{
    // Streets 2, 3 and 4 form the second colour group; each takes owner 0 (nobody) to 4.
    Scene scene = ShippedScene("turn");
    scene.regions.push_back({RegionPlayer4Panel, 0});
    CString state('.', RegionCount);
    for (int region : {RegionPlayer1Panel, RegionPlayer2Panel, RegionPlayer3Panel, RegionPlayer4Panel})
        state.SetAt(region, 'X');
    for (int combination = 0; combination < 125; ++combination) {
        const int owners[3] = {combination % 5, combination / 5 % 5, combination / 25};
        scene.panelRows.clear();
        for (int player = 1; player <= 4; ++player) {
            ScenePanelRow row{player, {}};
            for (int i = 0; i < 3; ++i) {
                if (owners[i] == player)
                    row.owned.push_back(2 + i);
            }
            scene.panelRows.push_back(row);
        }
        ASSERT_TRUE(m_screen.ShowScene(scene));
        m_screen.LayoutStreetCells(state, 0, true);
        m_screen.ReadStreetOwners(state);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(g_liveStreets[static_cast<size_t>(2 + i)].owner, owners[i]) << combination;
    }
}

TEST_F(ReadingPassTest, LaterPanelRowWinsAndOwnersAccumulateUntilAReset)
{
    Scene scene = ShippedScene("turn");
    scene.regions.push_back({RegionPlayer4Panel, 0});
    scene.panelRows = {{1, {8}}, {4, {8}}};
    CString blank('.', RegionCount);
    m_screen.LayoutStreetCells(blank, 0, true);
    Read(scene);
    EXPECT_EQ(g_liveStreets[8].owner, 4);
    scene.panelRows = {{1, {}}, {4, {}}};
    Read(scene);
    EXPECT_EQ(g_liveStreets[8].owner, 4);
}

TEST_F(ReadingPassTest, TradeCaptureHoldsEveryTradeCell)
{
    for (int street = 0; street < BoardStreetCount; ++street) {
        for (int column : {0, TradeColumnStep}) {
            const PixelPoint probe{TradeProbeOffsets[street].x + column, TradeProbeOffsets[street].y};
            EXPECT_GE(probe.x - CellProbeHalfSize, TradeDialogCaptureRect.left) << street;
            EXPECT_LE(probe.x + CellProbeHalfSize, TradeDialogCaptureRect.right) << street;
            EXPECT_GE(probe.y - CellProbeHalfSize, TradeDialogCaptureRect.top) << street;
            EXPECT_LE(probe.y + CellProbeHalfSize, TradeDialogCaptureRect.bottom) << street;
        }
    }
}

TEST_F(ReadingPassTest, HeldButtonReturnsTheLiveStringUnchanged)
{
    // The first located pass with the button held gives the new, blank live string.
    const CString blank = m_screen.ReadLocatedScreen(true);
    EXPECT_EQ(blank.str(), std::string(RegionCount, '.'));

    const CString turn = Read("trade");
    ASSERT_TRUE(g_tradeLayout);
    m_screen.ShowScene(ShippedScene("auction"));
    g_auctionPrice = 7;
    EXPECT_EQ(m_screen.ReadLocatedScreen(true).str(), turn.str());
    EXPECT_TRUE(g_tradeLayout);
    EXPECT_EQ(g_auctionPrice, 7);
    // The live string is a copy of its own.
    EXPECT_EQ(g_emptyState.str(), std::string(RegionCount, '.'));
}

} // namespace

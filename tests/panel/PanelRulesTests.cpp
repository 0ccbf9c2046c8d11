#include <gtest/gtest.h>

#include "tests/panel/PixelPrinting.h"

#include "panel/GameStatistics.h"
#include "panel/PanelLayout.h"

namespace {

TEST(PanelLayout, TheDpiRule)
{
    struct Case {
        int dpiX, dpiY;
        PixelPoint size;
    } cases[] = {
        {96, 97, {0, 0}},                               // mean 96: the template's size
        {96, 96, {0, 0}},       {120, 120, {233, 387}}, // exactly 120 still takes 1.18
        {144, 144, {233, 396}},                         // exactly 144 still takes 1.21
        {97, 98, {233, 387}},   {121, 121, {233, 396}}, {192, 192, {233, 455}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnlargedPanelSize(PanelDpi(c.dpiX, c.dpiY), 227, 328), c.size) << c.dpiX << " x " << c.dpiY;
}

TEST(PanelLayout, TextSlotsKeepTheirDistanceFromTheBottomAndRight)
{
    const PixelRect status = TextSlotRect(0, 227, 328);
    EXPECT_EQ(status, (PixelRect{9, 309, 152, 326}));
    EXPECT_EQ(TextSlotRect(1, 227, 328), (PixelRect{168, 309, 227, 324}));
    EXPECT_EQ(TextSlotRect(4, 227, 96), (PixelRect{9, -29, 222, -14})); // collapsed: above the client area
    EXPECT_EQ(TextSlotRect(5, 227, 328), PixelRect{});
}

int Area(const PixelRect& r)
{
    return r.right > r.left && r.bottom > r.top ? (r.right - r.left) * (r.bottom - r.top) : 0;
}

// The skin and the two strips beside it tile the area, for the panel in both looks and for the
// display, which shows the skin from (8, 11).
TEST(PanelLayout, TheSkinAndTheBareStripsCoverTheArea)
{
    struct Case {
        const char* what;
        int width, height;
        PixelPoint from;
        PixelRect skin, right, below;
    } cases[] = {
        {"the skin's size", 227, 328, {0, 0}, {0, 0, 227, 328}, {227, 0, 227, 328}, {0, 328, 227, 328}},
        {"wider and shorter", 259, 325, {0, 0}, {0, 0, 227, 325}, {227, 0, 259, 325}, {0, 325, 259, 325}},
        {"wider and taller", 267, 368, {0, 0}, {0, 0, 227, 328}, {227, 0, 267, 328}, {0, 328, 267, 368}},
        {"collapsed, taller", 267, 136, {0, 232}, {0, 0, 227, 96}, {227, 0, 267, 96}, {0, 96, 267, 136}},
        {"collapsed, narrower", 200, 90, {0, 232}, {0, 0, 200, 90}, {200, 0, 200, 90}, {0, 90, 200, 90}},
        {"minimised", 0, 0, {0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"the display, wider", 238, 118, {8, 11}, {0, 0, 219, 118}, {219, 0, 238, 118}, {0, 118, 238, 118}},
        {"the display, taller", 220, 330, {8, 11}, {0, 0, 219, 317}, {219, 0, 220, 317}, {0, 317, 220, 330}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SkinCover cover = SkinCoverOf(c.width, c.height, 227, 328, c.from);
        EXPECT_EQ(cover.skin, c.skin);
        EXPECT_EQ(cover.right, c.right);
        EXPECT_EQ(cover.below, c.below);
        EXPECT_EQ(Area(cover.skin) + Area(cover.right) + Area(cover.below), c.width * c.height);
    }
    // A skin that did not load covers nothing: the whole area is bare.
    EXPECT_EQ(SkinCoverOf(227, 328, 0, 0, {0, 0}).below, (PixelRect{0, 0, 227, 328}));
}

class FakeSource : public StatisticsSource {
public:
    bool leftThird = false;
    bool inFront = true;
    int tokens = 0;
    int score = 0;
    bool AnchorInLeftThird() const override { return leftThird; }
    bool GameInFront() const override { return inFront; }
    int ReadGameOverTokens() override { return tokens; }
    int ReadGameOverScore() override { return score; }
};

class Statistics : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_gamesCount = g_hiScore = g_tokensCount = 0;
        g_gameOverArmed = true;
    }
    CString gameOver = CString('.', 20) + "X" + CString('.', 39);
    CString playing = CString('.', 60);
    FakeSource source;
    std::string Texts()
    {
        return std::string(GamesText()) + ", " + HiScoreText().c_str() + ", " + TokensText().c_str();
    }
};

TEST_F(Statistics, AGameOverScreenCountsOnceUntilTheGameLeavesIt)
{
    source.tokens = 120;
    source.score = 3500;
    EXPECT_TRUE(CountGameOver(gameOver, source));
    EXPECT_FALSE(CountGameOver(gameOver, source));
    EXPECT_FALSE(CountGameOver(gameOver, source));
    EXPECT_EQ(Texts(), "Games: 1, HiScore: 3500, Tokens: 120");

    EXPECT_FALSE(CountGameOver(playing, source));
    source.tokens = 80;
    source.score = 2000;
    EXPECT_TRUE(CountGameOver(gameOver, source));
    EXPECT_EQ(Texts(), "Games: 2, HiScore: 3500, Tokens: 200");
}

TEST_F(Statistics, ARereadWithTheGameBehindDoesNotRearm)
{
    CountGameOver(gameOver, source);
    source.inFront = false;
    CountGameOver(playing, source);
    EXPECT_FALSE(CountGameOver(gameOver, source));
    EXPECT_EQ(g_gamesCount, 1);
}

TEST_F(Statistics, LeftThirdAnchorAndNegativeReads)
{
    source.leftThird = true;
    source.tokens = -3;
    source.score = -5;
    g_hiScore = 10;
    EXPECT_TRUE(CountGameOver(gameOver, source));
    EXPECT_EQ(Texts(), "Games: 0, HiScore: 10, Tokens: 0");
}

} // namespace

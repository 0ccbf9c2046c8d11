#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "resources/resource.h"
#include "tests/gamepage/Scenario.h"
#include "tests/gamepage/SceneLayout.h"

namespace
{

std::string ShippedScenarioText()
{
    std::ifstream in(std::string(GAMEPAGE_SCENARIO_DIR) + "/whole-game.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Scenario, ReadsEveryStatement)
{
    ScenarioParseResult result = ParseScenario("# a comment\r\n"
                                               "first second\n"
                                               "scene one\n"
                                               "  anchor 150 230   # trailing comment\n"
                                               "  hide page-icon\n"
                                               "  region 22 246\n"
                                               "  region 21\n"
                                               "  number auction-bid 305 short\n"
                                               "  board 256 dim 4 17\n"
                                               "  panel 3 2 21\n"
                                               "  trade right 7 8*\n"
                                               "  click region 21 -> second\n"
                                               "  click boardmark * -> one\n"
                                               "  click player 4 -> second\n"
                                               "  after 750 -> second\n"
                                               "scene second\n"
                                               "  hide anchor-mark\n"
                                               "  mark 175\n");
    ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
    const Scenario& scenario = result.scenario;
    EXPECT_EQ(scenario.firstScene, "second");
    ASSERT_EQ(scenario.scenes.size(), 2u);
    const Scene& one = scenario.scenes[0];
    EXPECT_EQ(one.anchor, (PixelPoint{150, 230}));
    EXPECT_TRUE(one.anchorMark);
    EXPECT_FALSE(one.pageIcon);
    ASSERT_EQ(one.regions.size(), 2u);
    EXPECT_EQ(one.regions[0].region, 22);
    EXPECT_EQ(one.regions[0].templateId, 246);
    EXPECT_EQ(one.regions[1].templateId, 0);
    ASSERT_EQ(one.numbers.size(), 1u);
    EXPECT_EQ(one.numbers[0].place, NumberPlace::AuctionBid);
    EXPECT_EQ(one.numbers[0].value, 305u);
    EXPECT_EQ(one.numbers[0].font, GlyphFont::Short);
    EXPECT_EQ(one.board.reference, 256);
    EXPECT_TRUE(one.board.dimmed);
    EXPECT_EQ(one.board.highlighted, (std::vector<int>{4, 17}));
    ASSERT_EQ(one.panelRows.size(), 1u);
    EXPECT_EQ(one.panelRows[0].player, 3);
    EXPECT_EQ(one.panelRows[0].owned, (std::vector<int>{2, 21}));
    EXPECT_FALSE(one.trade[TradeLeft].shown);
    ASSERT_TRUE(one.trade[TradeRight].shown);
    ASSERT_EQ(one.trade[TradeRight].cards.size(), 2u);
    EXPECT_FALSE(one.trade[TradeRight].cards[0].marked);
    EXPECT_TRUE(one.trade[TradeRight].cards[1].marked);
    EXPECT_EQ(one.trade[TradeRight].cards[1].street, 8);
    EXPECT_EQ(one.timedDelayMs, 750);
    EXPECT_EQ(one.timedScene, "second");
    EXPECT_FALSE(scenario.scenes[1].anchorMark);
    EXPECT_EQ(one.fallbackMark, 0);
    EXPECT_EQ(scenario.scenes[1].fallbackMark, IDB_FALLBACK_OFFSET_MARK);
    EXPECT_EQ(scenario.scenes[1].anchor, (PixelPoint{140, 220}));
}

TEST(Scenario, TransitionsPreferTheExactTargetOverAWildcard)
{
    ScenarioParseResult result = ParseScenario("scene a\n"
                                               "click street * -> b\n"
                                               "click street 3 -> c\n"
                                               "click region 30 -> c\n"
                                               "scene b\nscene c\n");
    ASSERT_TRUE(result.ok) << result.message;
    const Scene& a = result.scenario.scenes[0];
    struct Case {
        ClickTarget target;
        const char* next; // nullptr: unknown click
    };
    const Case cases[] = {
        {{ClickTargetKind::Street, 3}, "c"},        {{ClickTargetKind::Street, 4}, "b"},
        {{ClickTargetKind::Region, 30}, "c"},       {{ClickTargetKind::Region, 31}, nullptr},
        {{ClickTargetKind::BoardMark, 3}, nullptr}, {{ClickTargetKind::Player, 2}, nullptr},
    };
    for (const Case& c : cases) {
        const std::string* next = a.TransitionFor(c.target);
        if (c.next)
            EXPECT_TRUE(next && *next == c.next) << DescribeClickTarget(c.target);
        else
            EXPECT_EQ(next, nullptr) << DescribeClickTarget(c.target);
    }
}

TEST(Scenario, RejectsBadFilesWithTheLineAndTheReason)
{
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"", 0, "no scene"},
        {"# only comments\n\n", 0, "no scene"},
        {"region 21\nscene a\n", 1, "before the first \"scene\""},
        {"scene a\nscene a\n", 2, "defined twice"},
        {"scene a\nfly away\n", 2, "unknown statement"},
        {"scene a\nanchor 10\n", 2, "two numbers"},
        {"scene a\nanchor -5 10\n", 2, "two numbers"},
        {"scene a\nanchor 99999999999999999999 10\n", 2, "two numbers"},
        {"scene a\nhide board\n", 2, "anchor-mark or page-icon"},
        {"scene a\nmark 216\n", 2, "fallback mark"},
        {"scene a\nmark 998\n", 2, "fallback mark"},
        {"scene a\nmark\n", 2, "fallback mark"},
        {"scene a\nregion 60\n", 2, "0 to 59"},
        {"scene a\nregion 21x\n", 2, "0 to 59"},
        {"scene a\nregion 21 0\n", 2, "bad template"},
        {"scene a\nregion 21\nregion 21\n", 3, "shown twice"},
        {"scene a\nnumber price 3\n", 2, "unknown number reader"},
        {"scene a\nnumber auction-bid -3\n", 2, "whole number"},
        {"scene a\nnumber auction-bid 3 bold\n", 2, "tall or short"},
        {"scene a\nnumber auction-bid 3\nnumber auction-bid 4\n", 3, "twice"},
        {"scene a\nboard 205\n", 2, "204 or 256"},
        {"scene a\nboard 204 7\n", 2, "only \"dim\""},
        {"scene a\nboard 204 dim 22\n", 2, "0 to 21"},
        {"scene a\nboard 204\nboard 256\n", 3, "twice"},
        {"scene a\npanel 5 1\n", 2, "1 to 4"},
        {"scene a\npanel 2 1\npanel 2 3\n", 3, "twice"},
        {"scene a\ntrade middle 1\n", 2, "left or right"},
        {"scene a\ntrade left 1**\n", 2, "trade card"},
        {"scene a\ntrade left 1\ntrade left 2\n", 3, "twice"},
        {"scene a\nclick button 3 -> a\n", 2, "unknown click kind"},
        {"scene a\nclick region * -> a\n", 2, "no region"},
        {"scene a\nclick player 1 -> a\n", 2, "no player"},
        {"scene a\nclick region 3 a\n", 2, "-> and a scene"},
        {"scene a\nclick region 3 -> a\nclick region 3 -> a\n", 3, "given twice"},
        {"scene a\nclick region 3 -> nowhere\n", 2, "no scene \"nowhere\""},
        {"scene a\nafter 0 -> a\n", 2, "milliseconds"},
        {"scene a\nafter 10 -> a\nafter 20 -> a\n", 3, "one timed change"},
        {"first nowhere\nscene a\n", 1, "no scene \"nowhere\""},
        {"first a\nfirst a\nscene a\n", 2, "twice"},
    };
    for (const Case& c : cases) {
        ScenarioParseResult result = ParseScenario(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.line, c.line) << c.text;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << c.text << " gave: " << result.message;
    }
}

// The shipped scenario plays one whole game: every scene can be painted, every scene is reached
// from the first one, and the game comes back to the start screen.
TEST(Scenario, ShippedGameIsWholeAndPaintable)
{
    ScenarioParseResult result = ParseScenario(ShippedScenarioText());
    ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
    const Scenario& scenario = result.scenario;
    EXPECT_EQ(CheckScenarioLayout(scenario), "");

    std::set<std::string> reached{scenario.firstScene};
    std::vector<std::string> open{scenario.firstScene};
    bool backToStart = false;
    while (!open.empty()) {
        const Scene* scene = scenario.Find(open.back());
        open.pop_back();
        std::vector<std::string> next;
        for (const SceneTransition& click : scene->clicks)
            next.push_back(click.scene);
        if (scene->timedDelayMs > 0)
            next.push_back(scene->timedScene);
        for (const std::string& name : next) {
            backToStart = backToStart || name == scenario.firstScene;
            if (reached.insert(name).second)
                open.push_back(name);
        }
    }
    for (const Scene& scene : scenario.scenes) {
        if (scene.name != "game-over-dark") {
            EXPECT_TRUE(reached.count(scene.name)) << scene.name << " is never reached";
        }
    }
    EXPECT_TRUE(backToStart);

    // What the game must show on the way, by the regions that stand for it.
    const int mustShow[] = {43, 22, 21, 36, 17, 50, 52, 23, 34, 38, 20, 13, 41};
    for (int region : mustShow) {
        bool shown = false;
        for (const Scene& scene : scenario.scenes) {
            shown = shown || (reached.count(scene.name) && scene.ShowsRegion(region));
        }
        EXPECT_TRUE(shown) << "region " << region;
    }
}

} // namespace

#include <gtest/gtest.h>

#include <string>

#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "screen/RegionTable.h"
#include "tests/gamepage/ClickTargets.h"
#include "tests/gamepage/SceneLayout.h"

namespace
{

PixelPoint Centre(const PixelRect& inclusive)
{
    return {(inclusive.left + inclusive.right) / 2, (inclusive.top + inclusive.bottom) / 2};
}

std::string First(const Scene& scene, PixelPoint page)
{
    std::vector<ClickTarget> targets = ClickTargetsAt(scene, page);
    return targets.empty() ? "nothing" : DescribeClickTarget(targets.front());
}

TEST(ClickTargets, NamesWhatTheClickFallsOn)
{
    ScenarioParseResult parsed = ParseScenario("scene s\n"
                                               "anchor 150 230\n"
                                               "region 36\n"
                                               "region 17\n"
                                               "region 21\n"
                                               "board 204 dim 5\n"
                                               "trade left 3 4*\n");
    ASSERT_TRUE(parsed.ok) << parsed.message;
    const Scene& scene = parsed.scenario.scenes[0];
    PixelPoint a = scene.anchor;
    PixelRect bar = BoardStreetCells[5].bar;
    PixelPoint board{a.x + BoardCaptureRect.left, a.y + BoardCaptureRect.top};
    PixelRect card4 = TradeCardRect(a, TradeLeft, 4);
    PixelRect rect21 = RegionRectAt(21, a.x, a.y);
    struct Case {
        PixelPoint page;
        const char* first;
    };
    const Case cases[] = {
        {Centre(RegionRectAt(21, a.x, a.y)), "region 21"},
        {{rect21.left, rect21.top}, "region 21"},
        {{rect21.right, rect21.bottom}, "region 21"},
        {{rect21.right + 1, rect21.bottom}, "nothing"},
        // 17 and 36 overlap; both shown, the lower index comes first.
        {Centre(RegionRectAt(36, a.x, a.y)), "region 17"},
        {{board.x + bar.left, board.y + bar.top}, "boardmark 5"},
        {{board.x + bar.right, board.y + bar.bottom}, "boardmark 5"},
        {{board.x + bar.right + 1, board.y + bar.bottom}, "nothing"},
        {{card4.left, card4.top}, "street 4"},
        {{a.x + TradeProbeOffsets[3].x, a.y + TradeProbeOffsets[3].y}, "street 3"},
        {{a.x + TradeProbeOffsets[3].x + TradeColumnStep, a.y + TradeProbeOffsets[3].y}, "nothing"},
        {{a.x + PlayerClickOffsets[0].x + PlayerPointReach, a.y + PlayerClickOffsets[0].y}, "player 2"},
        {{a.x + PlayerClickOffsets[1].x, a.y + PlayerClickOffsets[1].y - PlayerPointReach}, "player 3"},
        {{a.x + PlayerClickOffsets[2].x, a.y + PlayerClickOffsets[2].y + PlayerPointReach + 1}, "nothing"},
        // A region the scene does not show is still named, after everything shown.
        {Centre(RegionRectAt(43, a.x, a.y)), "region 43"},
        {{2, 2}, "nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(First(scene, c.page), c.first) << c.page.x << "," << c.page.y;
}

TEST(ClickTargets, ShownRegionsComeBeforeHiddenOnesOnTheSamePlace)
{
    // Region 18 has the rectangle of 23 less one column; 23 shown wins even though 18's index is lower.
    ScenarioParseResult parsed = ParseScenario("scene s\nregion 23\n");
    ASSERT_TRUE(parsed.ok);
    const Scene& scene = parsed.scenario.scenes[0];
    std::vector<ClickTarget> targets = ClickTargetsAt(scene, Centre(RegionRectAt(23, scene.anchor.x, scene.anchor.y)));
    std::vector<std::string> names;
    for (const ClickTarget& target : targets)
        names.push_back(DescribeClickTarget(target));
    // Also under the centre: the rectangles of 18, 25 and 41, none of them shown.
    EXPECT_EQ(names, (std::vector<std::string>{"region 23", "region 18", "region 25", "region 41"}));
}

TEST(ClickTargets, OnlyRegionsTheSceneLacksAreNotShown)
{
    ScenarioParseResult parsed = ParseScenario("scene s\nregion 23\nboard 204 dim 5\ntrade left 3\n");
    ASSERT_TRUE(parsed.ok) << parsed.message;
    const Scene& scene = parsed.scenario.scenes[0];
    struct Case {
        ClickTarget target;
        bool shown;
    };
    const Case cases[] = {
        {{ClickTargetKind::Region, 23}, true},   {{ClickTargetKind::Region, 18}, false},
        {{ClickTargetKind::BoardMark, 5}, true}, {{ClickTargetKind::Street, 3}, true},
        {{ClickTargetKind::Player, 2}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneShowsTarget(scene, c.target), c.shown) << DescribeClickTarget(c.target);
}

} // namespace

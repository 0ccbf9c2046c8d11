// The 43 region tests against the test game page's scenes: each tested region is 'X' where the
// scene shows its element and '.' where it does not; the Close button's and the play-again
// button's rectangles follow what was found; the wide button sets the mark-click flag.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>

#include "game/ReaderSignals.h"
#include "screen/GameScreen.h"
#include "screen/RegionTable.h"
#include "screen/ScreenTemplates.h"
#include "tests/e2e/PageUnderReader_win.h"
#include "tests/gamepage/Scenario.h"
#include "tests/gamepage/SceneLayout.h"

namespace {

struct SceneCase {
    std::string file;
    std::string scene;
};

std::string ScenarioFile(const std::string& file)
{
    return WindowsPath(std::string(GAMEPAGE_SCENARIO_DIR) + "/" + file);
}

Scenario ReadScenario(const std::string& file)
{
    std::ifstream in(ScenarioFile(file), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str()).scenario;
}

// Scenes that together show every tested region at least once; each shows many regions' absence.
std::vector<SceneCase> CoveringScenes()
{
    std::vector<SceneCase> cases;
    for (const char* scene :
         {"start", "players-three", "turn", "card", "buy", "auction-raised", "turn-end", "trade-partner", "trade",
          "trade-answer", "jail-notice", "jail", "select", "select-empty", "game-over"})
        cases.push_back({"whole-game.txt", scene});
    for (const char* scene : {"looks-trade", "looks-select", "looks-anchor"})
        cases.push_back({"region-looks.txt", scene});
    return cases;
}

PixelRect About(const PixelRect& offsets, PixelPoint p)
{
    return {p.x + offsets.left, p.y + offsets.top, p.x + offsets.right, p.y + offsets.bottom};
}

// Where the region's template shows, as the search reports it: its centre in window coordinates.
PixelPoint ShownCentre(const Scene& scene, int region, PixelPoint pageOrigin)
{
    for (const SceneRegion& shown : scene.regions) {
        if (shown.region != region)
            continue;
        const PixelRect placed = RegionTemplateRect(scene.anchor, shown);
        const ScreenTemplate* picture = FindScreenTemplate(RegionShownTemplate(shown));
        return {pageOrigin.x + placed.left + picture->width / 2, pageOrigin.y + placed.top + picture->height / 2};
    }
    return {};
}

int ShownTemplate(const Scene& scene, int region)
{
    for (const SceneRegion& shown : scene.regions) {
        if (shown.region == region)
            return RegionShownTemplate(shown);
    }
    return 0;
}

class SceneRegions : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneRegions, EachTestedRegionAnswersWhatTheSceneShows)
{
    const SceneCase c = GetParam();
    const Scenario scenario = ReadScenario(c.file);
    const Scene* scene = scenario.Find(c.scene);
    ASSERT_NE(scene, nullptr);
    GamePageProcess page;
    ASSERT_TRUE(StartPainted(page, {"--kind", "none", "--scenario", ScenarioFile(c.file), "--scene", c.scene},
                             LocationMarkOf(*scene), scene->anchor, "GamePageView"))
        << page.Error();
    const RECT frame = page.FrameRect();
    const RECT child = page.ChildRect(page.FindChild("GamePageView"));
    const PixelPoint origin{child.left - frame.left, child.top - frame.top};
    const PixelPoint anchor{origin.x + scene->anchor.x, origin.y + scene->anchor.y};

    GameScreen screen;
    bool located = false;
    for (int call = 0; call < 6 && !located; ++call)
        located = screen.Locate();
    ASSERT_TRUE(located);
    ASSERT_EQ(screen.GetAnchor(), anchor);

    const bool anchorMarkShown = scene->anchorMark;
    g_markClickFlag = 0;
    for (int region : RegionTestOrder) {
        const bool shown = scene->ShowsRegion(region) || (region == RegionPlayAgain && anchorMarkShown);
        EXPECT_EQ(screen.TestRegion(region), shown ? 'X' : '.') << "region " << region;
    }
    for (int region = 0; region < RegionCount; ++region) {
        if (RegionTemplateCount(region) == 0) {
            EXPECT_EQ(screen.TestRegion(region), '.') << "region " << region;
        }
    }

    const int close = ShownTemplate(*scene, RegionClose);
    const PixelPoint closeAt = ShownCentre(*scene, RegionClose, origin);
    const PixelRect closeRect = close == 0 ? About(CloseSideSearchRect, anchor)
                                : close == IDB_CLOSE_SIDE_1 || close == IDB_CLOSE_SIDE_2
                                    ? About(CloseSideFoundRect, closeAt)
                                    : About(CloseFoundRect, closeAt);
    EXPECT_EQ(screen.GetRegion(RegionClose), closeRect);

    const PixelRect playAgainRect = scene->ShowsRegion(RegionPlayAgain)
                                        ? RegionRectAt(RegionPlayAgain, anchor.x, anchor.y)
                                    : anchorMarkShown ? About(PlayAgainMarkFoundRect, anchor)
                                                      : About(PlayAgainMarkSearchRect, anchor);
    EXPECT_EQ(screen.GetRegion(RegionPlayAgain), playAgainRect);

    EXPECT_EQ(g_markClickFlag, scene->ShowsRegion(RegionWideButton) ? WideButtonMarkClickFlag : 0);
}

INSTANTIATE_TEST_SUITE_P(CoveringScenes, SceneRegions, testing::ValuesIn(CoveringScenes()),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             std::string name = info.param.scene;
                             for (char& ch : name) {
                                 if (ch == '-')
                                     ch = '_';
                             }
                             return name;
                         });

} // namespace

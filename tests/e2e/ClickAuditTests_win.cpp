// The click audit itself: the witness sees clicks made by this process and by others, and the
// audit names each kind of stray click.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/RegionIndex.h"
#include "screen/LocationFacts.h"
#include "screen/RegionTable.h"
#include "tests/e2e/ClickAudit_win.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/e2e/VantrelProcess_win.h"
#include "tests/gamepage/Scenario.h"

namespace {

const std::string ScenarioPath = WindowsPath(GAMEPAGE_SCENARIO);

const Scene& SceneOfScenario(const std::string& name)
{
    static const ScenarioParseResult parsed = [] {
        std::ifstream in(ScenarioPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return ParseScenario(text.str());
    }();
    static const Scene none;
    const Scene* scene = parsed.scenario.Find(name);
    return scene ? *scene : none;
}

// The screen point of a page point of the running page.
POINT OnPage(const GamePageProcess& page, PixelPoint point)
{
    POINT screen{point.x, point.y};
    ClientToScreen(page.FindChild(ChromePageClass), &screen);
    return screen;
}

POINT RegionCentre(const GamePageProcess& page, const Scene& scene, int region)
{
    const PixelRect r = RegionRectAt(region, scene.anchor.x, scene.anchor.y);
    return OnPage(page, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

} // namespace

TEST(ClickAudit, PassesClicksOnShownTargetsAndNamesEveryStrayOne)
{
    struct Case {
        const char* what;
        const char* scene;
        POINT (*where)(const GamePageProcess&, const Scene&);
        const char* fault;    // nullptr: the audit passes
        bool received = true; // the page receives the click
    };
    const Case cases[] = {
        {"a shown button", "players-two",
         [](const GamePageProcess& p, const Scene& s) { return RegionCentre(p, s, RegionPlay); }, nullptr},
        {"a region the scene lacks", "turn",
         [](const GamePageProcess& p, const Scene& s) { return RegionCentre(p, s, RegionNewGame); }, "does not show"},
        {"nothing", "turn",
         [](const GamePageProcess& p, const Scene&) {
             return OnPage(p, {840, 590});
         },
         "on nothing"},
        {"the browser's bar above the page", "turn",
         [](const GamePageProcess& p, const Scene&) {
             return OnPage(p, {100, -10});
         },
         "not received", false},
        {"the desktop beside the page", "turn",
         [](const GamePageProcess& p, const Scene&) {
             RECT frame = p.FrameRect();
             return POINT{frame.right + 20, frame.top + 100};
         },
         "outside the page's window", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Scene& scene = SceneOfScenario(c.scene);
        ASSERT_EQ(scene.name, c.scene);
        GamePageProcess page;
        ASSERT_TRUE(page.Start({"--scenario", ScenarioPath, "--scene", c.scene, "--pos", "40,25"})) << page.Error();
        const size_t before = page.LogLines().size();
        const POINT point = c.where(page, scene);
        {
            ClickWitness witness(page.Frame());
            ASSERT_TRUE(witness.Watching());
            ClickScreenPoint(point);
            if (c.received) {
                EXPECT_TRUE(page.WaitForLogLine("release left", before));
            }
            for (int waited = 0; waited < 2000 && witness.Clicks().size() < 2; waited += 20)
                Sleep(20);
            ASSERT_EQ(witness.Presses().size(), 1u);
            const ::testing::AssertionResult audit = EveryClickOnAShownTarget(witness, page);
            if (c.fault == nullptr) {
                EXPECT_TRUE(audit);
            } else {
                EXPECT_FALSE(audit);
                EXPECT_NE(std::string(audit.message()).find(c.fault), std::string::npos) << audit.message();
            }
        }
    }
}

// Another process's synthetic input reaches the witness too, as the program's clicks do.
TEST(ClickAudit, SeesTheClicksOfAnotherProcess)
{
    const Scene& scene = SceneOfScenario("players-two");
    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", ScenarioPath, "--scene", "players-two", "--pos", "40,25"})) << page.Error();
    ClickWitness witness(page.Frame());
    const POINT play = RegionCentre(page, scene, RegionPlay);
    ASSERT_TRUE(HoldButtonFromHelper(play, 50));
    ASSERT_TRUE(page.WaitForLogLine("scene players-two -> turn"));
    ASSERT_EQ(witness.Presses().size(), 1u);
    EXPECT_EQ(witness.Presses()[0].screen.x, play.x);
    EXPECT_EQ(witness.Presses()[0].screen.y, play.y);
    EXPECT_TRUE(EveryClickOnAShownTarget(witness, page));
}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gamepage/GamePageOptions.h"

namespace
{

TEST(GamePageOptions, DefaultsToAChromePageOfTheKnownSize)
{
    GamePageOptionsResult result = ParseGamePageOptions({});
    ASSERT_TRUE(result.ok);
    EXPECT_STREQ(result.options.kind->frameClass, "Chrome_WidgetWin_1");
    EXPECT_STREQ(result.options.kind->pageClass, "Chrome_RenderWidgetHostHWND");
    EXPECT_EQ(result.options.pageWidth, 848);
    EXPECT_EQ(result.options.pageHeight, 600);
    EXPECT_TRUE(result.options.scenarioPath.empty());
}

TEST(GamePageOptions, ReadsEachOption)
{
    GamePageOptionsResult result =
        ParseGamePageOptions({"--scenario", "game.txt", "--scene", "auction", "--kind", "edge", "--page-size",
                              "900x550", "--pos", "-10,35", "--log", "out.log"});
    ASSERT_TRUE(result.ok) << result.message;
    const GamePageOptions& o = result.options;
    EXPECT_EQ(o.scenarioPath, "game.txt");
    EXPECT_EQ(o.startScene, "auction");
    EXPECT_STREQ(o.kind->frameClass, "ApplicationFrameWindow");
    EXPECT_STREQ(o.kind->hostTitle, "Microsoft Edge");
    EXPECT_STREQ(o.kind->pageClass, "Windows.UI.Core.CoreWindow");
    EXPECT_EQ(o.pageWidth, 900);
    EXPECT_EQ(o.pageHeight, 550);
    EXPECT_EQ(o.windowX, -10);
    EXPECT_EQ(o.windowY, 35);
    EXPECT_EQ(o.logPath, "out.log");
}

TEST(GamePageOptions, ReadsWindowChangesAtScenesInTheirOrder)
{
    GamePageOptionsResult result = ParseGamePageOptions(
        {"--on-scene", "turn move -120,40", "--on-scene", "buy size 900x650", "--on-scene", "jail minimize"});
    ASSERT_TRUE(result.ok) << result.message;
    const std::vector<SceneWindowChange>& changes = result.options.windowChanges;
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].scene, "turn");
    EXPECT_EQ(changes[0].kind, SceneWindowChange::Kind::Move);
    EXPECT_EQ(changes[0].x, -120);
    EXPECT_EQ(changes[0].y, 40);
    EXPECT_EQ(changes[1].scene, "buy");
    EXPECT_EQ(changes[1].kind, SceneWindowChange::Kind::Size);
    EXPECT_EQ(changes[1].x, 900);
    EXPECT_EQ(changes[1].y, 650);
    EXPECT_EQ(changes[2].scene, "jail");
    EXPECT_EQ(changes[2].kind, SceneWindowChange::Kind::Minimize);
}

TEST(GamePageOptions, EveryKindHasItsBrowserClasses)
{
    struct Case {
        const char* kind;
        const char* frameClass;
    };
    const Case cases[] = {{"chrome", "Chrome_WidgetWin_1"},
                          {"firefox", "MozillaWindowClass"},
                          {"ie", "IEFrame"},
                          {"edge", "ApplicationFrameWindow"},
                          {"none", "GamePageFrame"}};
    for (const Case& c : cases) {
        const BrowserKind* kind = FindBrowserKind(c.kind);
        ASSERT_NE(kind, nullptr) << c.kind;
        EXPECT_STREQ(kind->frameClass, c.frameClass);
        EXPECT_STRNE(kind->pageClass, kind->frameClass);
    }
}

TEST(GamePageOptions, ReadsTheMomentToCloseAt)
{
    struct Case {
        const char* value;
        CloseMoment::Kind kind;
        int count;
    };
    const Case cases[] = {{"press:1", CloseMoment::Press, 1},
                          {"press:12", CloseMoment::Press, 12},
                          {"ctrl+0", CloseMoment::CtrlZero, 0},
                          {"after:750", CloseMoment::After, 750}};
    for (const Case& c : cases) {
        GamePageOptionsResult result = ParseGamePageOptions({"--close-on", c.value});
        ASSERT_TRUE(result.ok) << c.value << ": " << result.message;
        EXPECT_EQ(result.options.close.kind, c.kind) << c.value;
        EXPECT_EQ(result.options.close.count, c.count) << c.value;
    }
    EXPECT_EQ(ParseGamePageOptions({}).options.close.kind, CloseMoment::Never);
}

TEST(GamePageOptions, RefusesBadArgumentsWithAReason)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--kind", "opera"}, "bad value \"opera\" for --kind"},
        {{"--page-size", "900"}, "bad value"},
        {{"--page-size", "900x"}, "bad value"},
        {{"--page-size", "900x600x2"}, "bad value"},
        {{"--page-size", "50x600"}, "bad value"},
        {{"--pos", "10x20"}, "bad value"},
        {{"--scenario"}, "needs a value"},
        {{"--close-on", "press:0"}, "bad value"},
        {{"--close-on", "press:"}, "bad value"},
        {{"--close-on", "press:2x"}, "bad value"},
        {{"--close-on", "after:-5"}, "bad value"},
        {{"--close-on", "click:1"}, "bad value"},
        {{"--close-on", "ctrl+1"}, "bad value"},
        {{"--on-scene", "turn"}, "bad value"},
        {{"--on-scene", " move 1,2"}, "bad value"},
        {{"--on-scene", "turn move 1x2"}, "bad value"},
        {{"--on-scene", "turn size 20x600"}, "bad value"},
        {{"--on-scene", "turn hide"}, "bad value"},
        {{"--fast", "1"}, "unknown option \"--fast\""},
    };
    for (const Case& c : cases) {
        GamePageOptionsResult result = ParseGamePageOptions(c.args);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
    }
}

} // namespace

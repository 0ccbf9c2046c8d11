// Which browsers get Ctrl+0 and the page resize, and the resize arithmetic.
#include <gtest/gtest.h>

#include "screen/BrowserRules.h"

namespace {

TEST(BrowserRules, ClassNamesThatQualify)
{
    struct Case {
        const char* className;
        bool zoomReset;
        bool resize;
        bool edgeFrame;
    } cases[] = {
        {"IEFrame", true, false, false},
        {"Chrome_WidgetWin_1", true, true, false},
        {"xChrome_WidgetWin_1y", true, true, false},
        {"MozillaWindowClass", true, false, false},
        {"ApplicationFrameWindow", false, false, true},
        {"chrome_widgetwin_1", false, false, false},
        {"Chrome_WidgetWin_0", false, false, false},
        {"GamePageFrame", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomResetClass(c.className), c.zoomReset) << c.className;
        EXPECT_EQ(PageResizeClass(c.className), c.resize) << c.className;
        EXPECT_EQ(IsEdgeFrameClass(c.className), c.edgeFrame) << c.className;
    }
}

TEST(BrowserRules, PageResizeDecisions)
{
    // The window is 16 wider and 87 higher than its page.
    const auto window = [](int pageWidth, int pageHeight) {
        return PixelRect{100, 50, 100 + pageWidth + 16, 50 + pageHeight + 87};
    };
    const auto page = [](int pageWidth, int pageHeight) {
        return PixelRect{108, 129, 108 + pageWidth, 129 + pageHeight};
    };
    struct Case {
        const char* what;
        int pageWidth;
        int pageHeight;
        int target;
        PageResize expected;
    } cases[] = {
        {"right size", 848, 600, 600, {}},
        {"too wide", 900, 600, 600, {true, 864, 687}},
        {"too narrow", 700, 600, 600, {true, 864, 687}},
        {"too low: taller and 5 wider", 848, 550, 600, {true, 869, 687}},
        {"too high and too wide", 900, 650, 600, {true, 869, 687}},
        {"Edge target", 848, 600, 580, {true, 869, 667}},
    };
    for (const Case& c : cases) {
        const PageResize got =
            DecidePageResize(window(c.pageWidth, c.pageHeight), page(c.pageWidth, c.pageHeight), c.target);
        EXPECT_EQ(got.resize, c.expected.resize) << c.what;
        EXPECT_EQ(got.width, c.expected.width) << c.what;
        EXPECT_EQ(got.height, c.expected.height) << c.what;
    }
}

TEST(BrowserRules, EdgeTargetIsTheIconsHeightInThePagePlus520)
{
    // Icon at window row 120; the window's top at 100 on the screen, the page's at 160.
    EXPECT_EQ(EdgePageTargetHeight(120, 100, 160), 580);
    EXPECT_EQ(EdgePageTargetHeight(80, -8, 40), 552);
}

} // namespace

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "toolkit/WindowSearch.h"

namespace {

const std::uint32_t OverlappedStyle = 0x00CF0000;

// A visible, titled 1024 x 768 browser window that passes every rule.
WindowDescription BrowserWindow()
{
    WindowDescription window;
    window.visible = true;
    window.style = OverlappedStyle;
    window.title = "Brelloc - Yarvix - Mozilla Firefox";
    window.className = "MozillaWindowClass";
    window.rect = {100, 50, 1124, 818};
    return window;
}

struct TopWindowCase {
    const char* name;
    void (*change)(WindowDescription&);
    TopWindowVerdict expected;
};

const TopWindowCase TopWindowCases[] = {
    {"browser", [](WindowDescription&) {}, TopWindowVerdict::Candidate},
    {"hidden", [](WindowDescription& w) { w.visible = false; }, TopWindowVerdict::NotVisible},
    {"minimised", [](WindowDescription& w) { w.style |= MinimizedStyleBit; }, TopWindowVerdict::Minimized},
    {"untitled", [](WindowDescription& w) { w.title.clear(); }, TopWindowVerdict::Untitled},
    {"button inside a longer class", [](WindowDescription& w) { w.className = "MyButtonHost"; },
     TopWindowVerdict::ExcludedClass},
    {"dialog box", [](WindowDescription& w) { w.className = "#32770"; }, TopWindowVerdict::ExcludedClass},
    {"class part is case-sensitive", [](WindowDescription& w) { w.className = "MyBUTTONHost"; },
     TopWindowVerdict::Candidate},
    {"first class part", [](WindowDescription& w) { w.className = "ThumbnailClass"; },
     TopWindowVerdict::ExcludedClass},
    {"last class part", [](WindowDescription& w) { w.className = "Qt5QWindowIcon"; },
     TopWindowVerdict::ExcludedClass},
    {"class part with spaces", [](WindowDescription& w) { w.className = "wndclass NumLock OSD"; },
     TopWindowVerdict::ExcludedClass},
    {"class part with colons", [](WindowDescription& w) { w.className = "Afx:0000000000400000:0:10003"; },
     TopWindowVerdict::ExcludedClass},
    {"store title", [](WindowDescription& w) { w.title = "Microsoft Store"; }, TopWindowVerdict::StoreTitle},
    {"store inside a title", [](WindowDescription& w) { w.title = "Apps - Microsoft Store - x"; },
     TopWindowVerdict::StoreTitle},
    {"store title in lower case", [](WindowDescription& w) { w.title = "microsoft store"; },
     TopWindowVerdict::Candidate},
    {"450 wide", [](WindowDescription& w) { w.rect = {10, 10, 460, 800}; }, TopWindowVerdict::TooSmall},
    {"451 wide", [](WindowDescription& w) { w.rect = {10, 10, 461, 800}; }, TopWindowVerdict::Candidate},
    {"400 high", [](WindowDescription& w) { w.rect = {-20, -30, 1000, 370}; }, TopWindowVerdict::TooSmall},
    {"401 high", [](WindowDescription& w) { w.rect = {-20, -30, 1000, 371}; }, TopWindowVerdict::Candidate},
    {"451 x 401", [](WindowDescription& w) { w.rect = {0, 0, 451, 401}; }, TopWindowVerdict::Candidate},
    {"inverted rectangle", [](WindowDescription& w) { w.rect = {900, 900, 0, 0}; }, TopWindowVerdict::TooSmall},
    {"rectangle across the int range", [](WindowDescription& w) { w.rect = {-2147483647 - 1, 0, 2147483647, 500}; },
     TopWindowVerdict::Candidate},
    // Earlier rules win: a hidden, minimised, untitled little dialog is dropped as hidden.
    {"hidden beats the rest",
     [](WindowDescription& w) {
         w = WindowDescription();
         w.style = MinimizedStyleBit;
         w.className = "#32770";
     },
     TopWindowVerdict::NotVisible},
    {"class beats store title and size",
     [](WindowDescription& w) {
         w.className = "Button";
         w.title = "Microsoft Store";
         w.rect = {0, 0, 10, 10};
     },
     TopWindowVerdict::ExcludedClass},
    {"store title beats size",
     [](WindowDescription& w) {
         w.title = "Microsoft Store";
         w.rect = {0, 0, 10, 10};
     },
     TopWindowVerdict::StoreTitle},
};

} // namespace

TEST(JudgeTopWindow, RulesInTheirOrder)
{
    for (const TopWindowCase& c : TopWindowCases) {
        WindowDescription window = BrowserWindow();
        c.change(window);
        EXPECT_EQ(JudgeTopWindow(window), c.expected) << c.name;
    }
}

TEST(JudgeTopWindow, EveryExcludedClassPartDropsAClassThatHoldsIt)
{
    for (const char* part : ExcludedClassParts) {
        ASSERT_NE(part, nullptr);
        ASSERT_GT(std::strlen(part), 0u);
        WindowDescription window = BrowserWindow();
        window.className = std::string("x") + part + "y";
        EXPECT_EQ(JudgeTopWindow(window), TopWindowVerdict::ExcludedClass) << part;
    }
    EXPECT_STREQ(ExcludedClassParts[0], "ThumbnailClass");
    EXPECT_STREQ(ExcludedClassParts[16], "#32770");
    EXPECT_STREQ(ExcludedClassParts[34], "Windows.UI.Core.CoreWindow");
    EXPECT_STREQ(ExcludedClassParts[ExcludedClassPartCount - 1], "Qt5QWindow");
}

struct ChildMatchCase {
    const char* text;
    std::vector<CString> include;
    std::vector<CString> exclude;
    bool caseSensitive;
    bool expected;
};

TEST(ChildTextMatches, IncludeAllExcludeNone)
{
    const ChildMatchCase cases[] = {
        {"Chrome_RenderWidgetHostHWND", {"Chrome", "Widget"}, {}, true, true},
        {"Chrome_RenderHostHWND", {"Chrome", "Widget"}, {}, true, false},
        {"Intermediate D3D Widget", {"Chrome", "Widget"}, {}, true, false},
        {"Chrome_WidgetLegacyWin", {"Chrome", "Widget"}, {"Legacy"}, true, false},
        {"Chrome_WidgetLegacyWin", {"Chrome", "Widget"}, {"Other", "Legacy"}, true, false},
        {"Chrome_RenderWidgetHostHWND", {"Chrome", "Widget"}, {"Legacy"}, true, true},
        {"Brelloc - Microsoft Edge", {"microsoft edge"}, {}, false, true},
        {"Brelloc - Microsoft Edge", {"microsoft edge"}, {}, true, false},
        {"Brelloc - Microsoft Edge", {"EDGE"}, {"BRELLOC"}, false, false},
        {"Brelloc - Microsoft Edge", {"EDGE"}, {"BRELLOC"}, true, false},
        {"Brelloc - Microsoft Edge", {"Edge"}, {"BRELLOC"}, true, true},
        {"any text", {}, {}, true, true},
        {"", {}, {}, false, false},
        {"", {""}, {}, true, false},
        {"Edg", {"Edge"}, {}, false, false},
        {"Edge", {"Edge"}, {}, false, true},
        // Only ASCII letters fold: the other bytes of the code page compare as they are.
        {"Caf\xC9", {"caf\xE9"}, {}, false, false},
        {"Caf\xE9", {"CAF\xE9"}, {}, false, true},
    };
    for (const ChildMatchCase& c : cases) {
        EXPECT_EQ(ChildTextMatches(c.text, c.include, c.exclude, c.caseSensitive), c.expected)
            << '"' << c.text << "\" case-sensitive " << c.caseSensitive;
    }
}

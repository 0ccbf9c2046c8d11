#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWindows_win.h"
#include "toolkit/WindowSearch_win.h"

namespace {

// The entries of list that are among ours, in the list's order.
std::vector<HWND> Ours(const std::vector<HWND>& list, const std::vector<HWND>& ours)
{
    std::vector<HWND> found;
    for (HWND window : list) {
        if (std::find(ours.begin(), ours.end(), window) != ours.end())
            found.push_back(window);
    }
    return found;
}

void BringToFront(HWND window) { SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

} // namespace

TEST(EnumCandidateWindows, ListsCandidatesFrontToBackAndAppends)
{
    TestWindow a("VantrelTestBrowser", "Browser A", TestTopLevelStyle, 40, 40, 700, 500);
    TestWindow b("VantrelTestBrowser", "Browser B", TestTopLevelStyle, 60, 60, 451, 401);
    TestWindow c("VantrelTestBrowser", "Browser C", TestTopLevelStyle, 80, 80, 900, 600);
    TestWindow narrow("VantrelTestBrowser", "Narrow", TestTopLevelStyle, 100, 100, 450, 700);
    TestWindow untitled("VantrelTestBrowser", "", TestTopLevelStyle, 100, 100, 700, 700);
    TestWindow minimised("VantrelTestBrowser", "Minimised", TestTopLevelStyle | WS_MINIMIZE, 100, 100, 700, 700);
    TestWindow hidden("VantrelTestBrowser", "Hidden", WS_POPUP | WS_DLGFRAME, 100, 100, 700, 700);
    TestWindow buttonHost("MyButtonHost", "Button host", TestTopLevelStyle, 100, 100, 700, 700);
    TestWindow store("VantrelTestBrowser", "Microsoft Store", TestTopLevelStyle, 100, 100, 700, 700);
    TestWindow lowerStore("VantrelTestBrowser", "microsoft store", TestTopLevelStyle, 100, 100, 700, 700);
    const std::vector<HWND> ours = {a.Handle(),         b.Handle(),      c.Handle(),     narrow.Handle(),
                                    untitled.Handle(),  minimised.Handle(), hidden.Handle(), buttonHost.Handle(),
                                    store.Handle(),     lowerStore.Handle()};
    for (HWND window : ours)
        ASSERT_NE(window, nullptr);

    BringToFront(c.Handle());
    BringToFront(b.Handle());
    BringToFront(lowerStore.Handle());
    BringToFront(a.Handle());
    std::vector<HWND> list;
    const int listed = EnumCandidateWindows(list);
    EXPECT_EQ(listed, static_cast<int>(list.size()));
    EXPECT_EQ(Ours(list, ours), (std::vector<HWND>{a.Handle(), lowerStore.Handle(), b.Handle(), c.Handle()}));

    BringToFront(c.Handle());
    const HWND earlier = reinterpret_cast<HWND>(0x1234);
    std::vector<HWND> appended = {earlier};
    const int count = EnumCandidateWindows(appended);
    EXPECT_EQ(count, static_cast<int>(appended.size()));
    ASSERT_GE(appended.size(), 5u);
    EXPECT_EQ(appended.front(), earlier);
    EXPECT_EQ(Ours(appended, ours), (std::vector<HWND>{c.Handle(), a.Handle(), lowerStore.Handle(), b.Handle()}));

    // A second call with the same list adds the candidates again behind the ones it holds.
    const std::vector<HWND> before = appended;
    const int count2 = EnumCandidateWindows(appended);
    EXPECT_EQ(count2, static_cast<int>(appended.size()));
    ASSERT_GT(appended.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), appended.begin()));
    const std::vector<HWND> added(appended.begin() + before.size(), appended.end());
    EXPECT_EQ(Ours(added, ours), Ours(before, ours));
}

namespace {

// A browser-like window: a frame, a pane in it, and in the pane the page's render window beside
// a legacy window that holds the same words.
class BrowserTree : public ::testing::Test {
protected:
    BrowserTree()
        : m_frame("VantrelTestFrame", "Brelloc - Yarvix", TestTopLevelStyle, 30, 30, 800, 600),
          m_pane("VantrelTestPane", "Pane", TestChildStyle, 0, 0, 780, 560, m_frame.Handle()),
          m_legacy("Chrome_WidgetLegacyWin", "Legacy Chrome Widget - Microsoft Edge", TestChildStyle, 0, 0, 10, 10,
                   m_pane.Handle()),
          m_page("Chrome_RenderWidgetHostHWND", "Brelloc - Microsoft Edge", TestChildStyle, 10, 10, 760, 540,
                 m_pane.Handle())
    {
    }

    TestWindow m_frame;
    TestWindow m_pane;
    TestWindow m_legacy;
    TestWindow m_page;
};

} // namespace

TEST_F(BrowserTree, FindsGrandchildrenByClassOrTitle)
{
    const HWND frame = m_frame.Handle();
    const HWND page = m_page.Handle();
    struct Case {
        const char* name;
        HWND found;
        HWND expected;
    };
    const Case cases[] = {
        {"class, any case", FindChildByClass(frame, "chrome_renderwidgethosthwnd", false), page},
        {"class, exact case", FindChildByClass(frame, "Chrome_RenderWidgetHostHWND", true), page},
        {"class, wrong case", FindChildByClass(frame, "chrome_renderwidgethosthwnd", true), nullptr},
        {"title, any case", FindChildByTitle(frame, "brelloc - microsoft edge", false), page},
        {"title, wrong case", FindChildByTitle(frame, "brelloc - microsoft edge", true), nullptr},
        {"classes with exclude", FindChildByClasses(frame, {"Chrome", "Widget"}, {"Legacy"}, true), page},
        {"titles with exclude", FindChildByTitles(frame, {"Microsoft", "Edge"}, {"Legacy"}, false), page},
        {"all excluded", FindChildByTitles(frame, {"Edge"}, {"Legacy", "Brelloc"}, true), nullptr},
        {"child itself", FindChildByTitle(frame, "Pane", true), m_pane.Handle()},
        {"nothing matches", FindChildByClass(frame, "MozillaWindowClass", false), nullptr},
        {"no descendants", FindChildByTitle(page, "Brelloc", false), nullptr},
        {"top window is not its own descendant", FindChildByTitle(frame, "Yarvix", false), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.name;
}

TEST_F(BrowserTree, ChildTitlesAreCutToTheirBuffer)
{
    // The buffer keeps 16767 characters: a marker ending on the last one kept is found, one
    // character further on it is cut.
    struct Case {
        int markerStart;
        bool found;
    };
    for (const Case c : {Case{16761, true}, Case{16762, false}, Case{100, true}}) {
        std::string title(20000, 't');
        title.replace(c.markerStart, 6, "Marker");
        TestWindow longTitled("VantrelTestPane", title.c_str(), TestChildStyle, 0, 0, 5, 5, m_frame.Handle());
        EXPECT_EQ(FindChildByTitle(m_frame.Handle(), "Marker", true), c.found ? longTitled.Handle() : nullptr)
            << c.markerStart;
    }
}

TEST_F(BrowserTree, GetTopLevelWindowWalksUpToBelowTheDesktop)
{
    EXPECT_EQ(GetTopLevelWindow(m_page.Handle()), m_frame.Handle());
    EXPECT_EQ(GetTopLevelWindow(m_pane.Handle()), m_frame.Handle());
    EXPECT_EQ(GetTopLevelWindow(m_frame.Handle()), m_frame.Handle());
    EXPECT_EQ(GetTopLevelWindow(nullptr), nullptr);
    EXPECT_EQ(GetTopLevelWindow(GetDesktopWindow()), GetDesktopWindow());
}

// GameScreen::FindGameWindow and GameScreen::Locate against the running test game page: real
// windows, real capture, real input. Each test runs in a process of its own, so the location
// starts from its process-wide state at zero.
#include <gtest/gtest.h>

#include <windows.h>

#include "resources/resource.h"
#include "screen/GameScreen.h"
#include "screen/LocationFacts.h"
#include "screen/LocationState.h"
#include "tests/e2e/PageUnderReader_win.h"
#include "tests/gamepage/GamePageOptions.h"
#include "toolkit/Capture_win.h"
#include "toolkit/Input_win.h"

namespace {

const PixelPoint PageAnchor{140, 220}; // the blank scene's anchor

const char* PageClassOf(const char* kind) { return FindBrowserKind(kind)->pageClass; }

SIZE PageSize(const GamePageProcess& page, const char* kind)
{
    const RECT r = page.ChildRect(page.FindChild(PageClassOf(kind)));
    return {r.right - r.left, r.bottom - r.top};
}

PixelPoint WindowAnchor(const GamePageProcess& page, const char* kind, PixelPoint pageAnchor)
{
    const RECT frame = page.FrameRect();
    const RECT child = page.ChildRect(page.FindChild(PageClassOf(kind)));
    return {child.left - frame.left + pageAnchor.x, child.top - frame.top + pageAnchor.y};
}

// --- Browser kinds and the zoom reset ---

struct KindCase {
    const char* kind;
    bool getsCtrlZero;
};

class BrowserKinds : public testing::TestWithParam<KindCase> {};

TEST_P(BrowserKinds, FoundAndSentCtrlZeroOnceAfterThreeSecondsInFront)
{
    const KindCase c = GetParam();
    GamePageProcess page;
    ASSERT_TRUE(StartPainted(page, {"--kind", c.kind}, IDB_ANCHOR_MARK_1, PageAnchor, PageClassOf(c.kind)))
        << page.Error();
    GameScreen screen;
    const DWORD start = GetTickCount();
    ASSERT_TRUE(screen.Locate());
    EXPECT_EQ(screen.GetGameWindow(), page.Frame());
    EXPECT_EQ(screen.GetAnchor(), WindowAnchor(page, c.kind, PageAnchor));
    EXPECT_TRUE(g_zoomResetPending);

    DWORD resetAfter = 0;
    size_t linesBeforeReset = 0;
    // Calls until the reset is done and one more after it.
    for (int after = 0; after < 2 && GetTickCount() - start < 2 * ZoomResetDelayMs;) {
        Sleep(150);
        const size_t lines = page.LogLines().size();
        const bool pending = g_zoomResetPending;
        EXPECT_TRUE(screen.Locate());
        if (pending && !g_zoomResetPending) {
            resetAfter = GetTickCount() - start;
            linesBeforeReset = lines;
        }
        after += !g_zoomResetPending;
    }
    Sleep(400);
    ASSERT_NE(resetAfter, 0u) << "the due reset was neither sent nor dropped";
    EXPECT_GE(resetAfter, ZoomResetDelayMs);
    EXPECT_FALSE(g_zoomResetPending);
    EXPECT_EQ(CountLogLines(page, "key ctrl+0"), c.getsCtrlZero ? 1 : 0);
    EXPECT_EQ(CountLogLines(page, "key ctrl+0", linesBeforeReset), CountLogLines(page, "key ctrl+0"));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BrowserKinds,
                         testing::Values(KindCase{"chrome", true}, KindCase{"firefox", true}, KindCase{"ie", true},
                                         KindCase{"edge", true}, KindCase{"none", false}),
                         [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.kind); });

// An untitled window of the test's own, in front of the page: never a candidate of the search.
class FrontWindow {
public:
    FrontWindow()
    {
        m_window = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 1300, 800, 200, 150, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(m_window);
    }
    ~FrontWindow() { DestroyWindow(m_window); }
    HWND Handle() const { return m_window; }

private:
    HWND m_window = nullptr;
};

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}

TEST(ZoomReset, WaitsWhileTheWindowIsBehind)
{
    GamePageProcess page;
    ASSERT_TRUE(StartPainted(page, {"--kind", "chrome"}, IDB_ANCHOR_MARK_1, PageAnchor, ChromePageClass))
        << page.Error();
    GameScreen screen;
    ASSERT_TRUE(screen.Locate());
    {
        FrontWindow front;
        PumpMessages();
        ASSERT_EQ(GetForegroundWindow(), front.Handle());
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 3600) {
            Sleep(200);
            PumpMessages();
            screen.Locate();
        }
        EXPECT_TRUE(g_zoomResetPending);
    }
    SetForegroundWindow(page.Frame());
    Sleep(200);
    ASSERT_EQ(GetForegroundWindow(), page.Frame());
    screen.Locate();
    EXPECT_FALSE(g_zoomResetPending);
    EXPECT_TRUE(page.WaitForLogLine("key ctrl+0"));
    EXPECT_EQ(CountLogLines(page, "key ctrl+0"), 1);
}

// --- The page size ---

struct SizeCase {
    const char* kind;
    const char* size;
    bool resized;
};

class PageSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(PageSizes, KnownBrowsersConvergeToTheKnownSize)
{
    const SizeCase c = GetParam();
    GamePageProcess page;
    ASSERT_TRUE(StartPainted(page, {"--kind", c.kind, "--page-size", c.size}, IDB_ANCHOR_MARK_1, PageAnchor,
                             PageClassOf(c.kind)))
        << page.Error();
    const SIZE before = PageSize(page, c.kind);
    GameScreen screen;
    int calls = 0;
    for (; calls < 6; ++calls) {
        SIZE now = PageSize(page, c.kind);
        if (c.resized && now.cx == PageWidth && now.cy == ChromePageHeight)
            break;
        screen.Locate();
        Sleep(200);
    }
    const SIZE after = PageSize(page, c.kind);
    if (c.resized) {
        EXPECT_EQ(after.cx, PageWidth);
        EXPECT_EQ(after.cy, ChromePageHeight);
        EXPECT_LE(calls, 4);
    } else {
        EXPECT_EQ(after.cx, before.cx);
        EXPECT_EQ(after.cy, before.cy);
        EXPECT_EQ(CountLogLines(page, "size window"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(WrongSizes, PageSizes,
                         testing::Values(SizeCase{"chrome", "900x600", true}, SizeCase{"chrome", "848x550", true},
                                         SizeCase{"edge", "860x640", true}, SizeCase{"firefox", "900x550", false},
                                         SizeCase{"none", "900x550", false}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             std::string size = info.param.size;
                             size[size.find('x')] = '_';
                             return std::string(info.param.kind) + "_" + size;
                         });

TEST(PageResize, NeverInTheCallThatSendsCtrlZero)
{
    GamePageProcess page;
    ASSERT_TRUE(StartPainted(page, {"--kind", "chrome", "--page-size", "900x600"}, IDB_ANCHOR_MARK_1, PageAnchor,
                             ChromePageClass))
        << page.Error();
    GameScreen screen;
    screen.Locate(); // finds the page icon
    Sleep(ZoomResetDelayMs + 200);
    const size_t lines = page.LogLines().size();
    screen.Locate(); // the zoom reset is due
    EXPECT_TRUE(page.WaitForLogLine("key ctrl+0", lines));
    Sleep(300);
    EXPECT_EQ(CountLogLines(page, "size window", lines), 0);
    EXPECT_EQ(PageSize(page, "chrome").cx, 900);
    screen.Locate();
    EXPECT_TRUE(page.WaitForLogLine("page 848x600", lines));
}

// --- The anchor search's sectors ---

class AnchorSectors : public testing::TestWithParam<int> {};

// A window point whose anchor mark lies in the sector and in no sector searched before it.
PixelPoint PointInSector(int sector, int w, int h)
{
    switch (sector) {
    case 1:
        return {w / 4, h / 4};
    case 2:
        return {3 * w / 4 - 100, h / 4};
    case 3:
        return {w / 4, 3 * h / 4 - 20};
    case 4:
        return {3 * w / 4 - 100, 3 * h / 4 - 20};
    case 5:
        return {w / 2, h / 4};
    default:
        return {w / 4, h / 2};
    }
}

TEST_P(AnchorSectors, MarkIsFoundWhenTheRotationReachesItsSector)
{
    const int sector = GetParam();
    const PageGeometry geometry = MeasurePage("none");
    ASSERT_GT(geometry.windowWidth, 0);
    const PixelPoint point = PointInSector(sector, geometry.windowWidth, geometry.windowHeight);
    const PixelPoint pageAnchor{point.x - geometry.pageOrigin.x, point.y - geometry.pageOrigin.y};
    const std::string scenario = WriteScenario("sector", MarkScene("s", pageAnchor, IDB_ANCHOR_MARK_1));
    GamePageProcess page;
    ASSERT_TRUE(
        StartPainted(page, {"--kind", "none", "--scenario", scenario}, IDB_ANCHOR_MARK_1, pageAnchor, "GamePageView"))
        << page.Error();
    GameScreen screen;
    for (int call = 1; call <= sector; ++call) {
        EXPECT_EQ(screen.Locate(), call == sector) << "call " << call;
        EXPECT_EQ(g_anchorSector, call);
    }
    EXPECT_EQ(screen.GetAnchor(), point);
    EXPECT_TRUE(screen.IsLocated());
    EXPECT_EQ(g_anchorInLeftThird, point.x < geometry.windowWidth / 3);
}

INSTANTIATE_TEST_SUITE_P(EverySector, AnchorSectors, testing::Range(1, 7));

TEST(AnchorSectors, SquareWhileLocatedRotatingAfterAResizeButNotAfterAMove)
{
    GamePageProcess page;
    ASSERT_TRUE(StartPainted(page, {"--kind", "none"}, IDB_ANCHOR_MARK_1, PageAnchor, "GamePageView")) << page.Error();
    GameScreen screen;
    ASSERT_TRUE(screen.Locate());
    const PixelPoint anchor = screen.GetAnchor();
    ASSERT_TRUE(screen.Locate());
    EXPECT_EQ(g_anchorSector, 7);

    RECT frame = page.FrameRect();
    SetWindowPos(page.Frame(), nullptr, frame.left + 30, frame.top + 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Sleep(300);
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(g_anchorSector, 7);
    EXPECT_EQ(screen.GetAnchor(), anchor);

    frame = page.FrameRect();
    SetWindowPos(page.Frame(), nullptr, 0, 0, frame.right - frame.left + 40, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    Sleep(300);
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(g_anchorSector, 1);
    EXPECT_EQ(screen.GetAnchor(), anchor);
}

// --- Fallback marks ---

// One mark of each row (every mark of the table is searched on synthetic snapshots too).
class FallbackMarkRows : public testing::TestWithParam<int> {};

TEST_P(FallbackMarkRows, LocateTheGameWithTheirOffsets)
{
    const int mark = GetParam();
    const std::string scenario = WriteScenario("fallback", MarkScene("f", PageAnchor, mark));
    GamePageProcess page;
    ASSERT_TRUE(StartPainted(page, {"--kind", "none", "--scenario", scenario}, mark, PageAnchor, "GamePageView"))
        << page.Error();
    GameScreen screen;
    bool located = false;
    for (int call = 0; call < 6 && !located; ++call)
        located = screen.Locate();
    ASSERT_TRUE(located);
    EXPECT_EQ(screen.GetAnchor(), WindowAnchor(page, "none", PageAnchor));
}

INSTANTIATE_TEST_SUITE_P(OneOfEachRow, FallbackMarkRows,
                         testing::Values(IDB_FALLBACK_MARK_3, IDB_FALLBACK_OFFSET_MARK, IDB_FALLBACK_LOW_MARK_1,
                                         IDB_CLOSE_SIDE_2));

// --- The primary button and the window search ---

void PressPrimary(bool down)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof(input));
}

TEST(Location, PrimaryButtonHeldFreezesIt)
{
    PixelPoint anchor;
    HBITMAP snapshot = nullptr;
    GameScreen screen;
    {
        GamePageProcess page;
        ASSERT_TRUE(StartPainted(page, {"--kind", "none"}, IDB_ANCHOR_MARK_1, PageAnchor, "GamePageView"))
            << page.Error();
        ASSERT_TRUE(screen.Locate());
        anchor = screen.GetAnchor();
        snapshot = g_screenSnapshot;
    } // the page is gone
    MoveMouseAbs(1550, 960);
    PressPrimary(true);
    for (int poll = 0; poll < 50 && !IsMouseButtonDown(0); ++poll)
        Sleep(20);
    ASSERT_TRUE(IsMouseButtonDown(0));
    const PixelRect region = screen.GetRegion(RegionPlayers);
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(screen.GetAnchor(), anchor);
    EXPECT_EQ(g_screenSnapshot, snapshot);
    EXPECT_EQ(g_anchorSector, 1);
    EXPECT_EQ(screen.GetRegion(RegionPlayers), region);
    PressPrimary(false);
    for (int poll = 0; poll < 50 && IsMouseButtonDown(0); ++poll)
        Sleep(20);
    EXPECT_FALSE(screen.Locate());
    EXPECT_EQ(screen.GetAnchor(), (PixelPoint{0, 0}));
}

TEST(WindowSearch, TakesTheNextWindowWhenTheFirstWasDestroyed)
{
    GameScreen screen;
    {
        GamePageProcess first;
        ASSERT_TRUE(StartPainted(first, {"--kind", "chrome"}, IDB_ANCHOR_MARK_1, PageAnchor, ChromePageClass))
            << first.Error();
        ASSERT_TRUE(screen.Locate());
    }
    GamePageProcess second;
    ASSERT_TRUE(
        StartPainted(second, {"--kind", "chrome", "--pos", "60,40"}, IDB_ANCHOR_MARK_1, PageAnchor, ChromePageClass))
        << second.Error();
    // The anchor's sector comes round again within one rotation.
    bool located = false;
    for (int call = 0; call < 7 && !located; ++call)
        located = screen.Locate();
    EXPECT_TRUE(located);
    EXPECT_EQ(screen.GetGameWindow(), second.Frame());
}

TEST(WindowSearch, ANewWindowAfterTheRememberedOneWasClosedStaysLocated)
{
    GameScreen screen;
    {
        GamePageProcess first;
        ASSERT_TRUE(StartPainted(first, {"--kind", "chrome"}, IDB_ANCHOR_MARK_1, PageAnchor, ChromePageClass))
            << first.Error();
        ASSERT_TRUE(screen.Locate());
        ASSERT_TRUE(screen.Locate());
        ASSERT_EQ(g_rememberedGameWindow, first.Frame());
    }
    EXPECT_FALSE(screen.Locate()); // no window at all for a while
    GamePageProcess second;
    ASSERT_TRUE(StartPainted(second, {"--kind", "chrome"}, IDB_ANCHOR_MARK_1, PageAnchor, ChromePageClass))
        << second.Error();
    bool located = false;
    for (int call = 0; call < 7 && !located; ++call)
        located = screen.Locate();
    ASSERT_TRUE(located);
    // Once found, the new window keeps the game: the closed one no longer counts.
    for (int call = 1; call <= 3; ++call)
        EXPECT_TRUE(screen.Locate()) << "call " << call;
    EXPECT_EQ(g_rememberedGameWindow, second.Frame());
}

TEST(WindowSearch, GivesUpARememberedWindowAfterARoundOfMisses)
{
    // The first window shows the game, then leaves it; the game goes on in a second window, while
    // the first stays open beside it. The anchor lies in the upper left quarter of the small pages.
    const PixelPoint HighAnchor{140, 150};
    const std::string leaving =
        WriteScenario("leaving", "first game\n" + MarkScene("game", HighAnchor, IDB_ANCHOR_MARK_1) +
                                     "  after 2500 -> gone\nscene gone\n  hide anchor-mark\n");
    GamePageProcess old;
    ASSERT_TRUE(StartPainted(old, {"--kind", "none", "--page-size", "700x480", "--pos", "0,0", "--scenario", leaving},
                             IDB_ANCHOR_MARK_1, HighAnchor, "GamePageView"))
        << old.Error();
    GameScreen screen;
    ASSERT_TRUE(screen.Locate());
    ASSERT_TRUE(screen.Locate());
    ASSERT_EQ(g_rememberedGameWindow, old.Frame());

    GamePageProcess current;
    const std::string going = WriteScenario("going", MarkScene("game", HighAnchor, IDB_ANCHOR_MARK_1));
    ASSERT_TRUE(StartPainted(current,
                             {"--kind", "none", "--page-size", "700x480", "--pos", "800,420", "--scenario", going},
                             IDB_ANCHOR_MARK_1, HighAnchor, "GamePageView"))
        << current.Error();
    ASSERT_TRUE(old.WaitForLogLine("scene game -> gone"));
    Sleep(300);

    // The square about the last hit and one round of the six sectors miss, and the window is
    // given up only then.
    for (int call = 1; call <= 7; ++call) {
        EXPECT_EQ(g_rememberedGameWindow, old.Frame()) << "call " << call;
        EXPECT_FALSE(screen.Locate()) << "call " << call;
        EXPECT_EQ(screen.GetGameWindow(), old.Frame()) << "call " << call;
    }
    EXPECT_EQ(g_rememberedGameWindow, nullptr);
    bool located = false;
    for (int call = 0; call < 6 && !located; ++call)
        located = screen.Locate();
    EXPECT_TRUE(located);
    EXPECT_EQ(screen.GetGameWindow(), current.Frame());
}

TEST(WindowSearch, KeepsARememberedWindowUntilTheLastSectorWasSearched)
{
    // The game moves from the upper left quarter onto the horizontal middle line, where only the
    // last sector of the round sees it.
    const PageGeometry geometry = MeasurePage("none");
    ASSERT_GT(geometry.windowWidth, 0);
    const auto pagePoint = [&geometry](int sector) {
        const PixelPoint point = PointInSector(sector, geometry.windowWidth, geometry.windowHeight);
        return PixelPoint{point.x - geometry.pageOrigin.x, point.y - geometry.pageOrigin.y};
    };
    const std::string moving =
        WriteScenario("moving", MarkScene("before", pagePoint(1), IDB_ANCHOR_MARK_1) + "  after 2500 -> after\n" +
                                    MarkScene("after", pagePoint(6), IDB_ANCHOR_MARK_1));
    GamePageProcess page;
    ASSERT_TRUE(
        StartPainted(page, {"--kind", "none", "--scenario", moving}, IDB_ANCHOR_MARK_1, pagePoint(1), "GamePageView"))
        << page.Error();
    GameScreen screen;
    ASSERT_TRUE(screen.Locate());
    ASSERT_TRUE(screen.Locate());
    ASSERT_EQ(g_rememberedGameWindow, page.Frame());
    ASSERT_TRUE(page.WaitForLogLine("scene before -> after"));
    Sleep(300);

    // The square about the old place, then sectors 1 to 5.
    for (int call = 1; call <= 6; ++call) {
        EXPECT_FALSE(screen.Locate()) << "call " << call;
        EXPECT_EQ(g_rememberedGameWindow, page.Frame()) << "call " << call;
    }
    EXPECT_TRUE(screen.Locate());
    EXPECT_EQ(g_anchorSector, 6);
    EXPECT_EQ(screen.GetAnchor(), PointInSector(6, geometry.windowWidth, geometry.windowHeight));
    EXPECT_EQ(g_rememberedGameWindow, page.Frame());
}

} // namespace

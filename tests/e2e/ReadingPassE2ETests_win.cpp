// The reading pass and the click player against the running test game page: every scene read from
// the screen, the pictures kept for the hint display, and each click code landing on its target
// (the page's log) or skipped when it must not be played.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/EnginePoint.h"
#include "game/ReaderSignals.h"
#include "game/StreetTables.h"
#include "screen/BoardTables.h"
#include "screen/CapturePictures_win.h"
#include "screen/CaptureRects.h"
#include "screen/GameScreen.h"
#include "screen/RegionTable.h"
#include "settings/OptionSet.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/screen/SceneSnapshots.h"
#include "toolkit/PlayFlags.h"
#include "toolkit/SnapshotPicture.h"

namespace {

const std::string ScenarioPath = WindowsPath(GAMEPAGE_SCENARIO);

const Scene& Shipped(const char* name)
{
    static const Scene none;
    const Scene* scene = ShippedScenario().Find(name);
    EXPECT_NE(scene, nullptr) << name;
    return scene ? *scene : none;
}

// The page started on a scene, in front, read by a GameScreen until it shows the expected string.
class ReadPage {
public:
    bool Start(const char* scene, const char* position = "30,30")
    {
        g_emptyState = CString('.', RegionCount);
        if (!m_page.Start({"--scenario", ScenarioPath, "--scene", scene, "--pos", position}))
            return false;
        SetForegroundWindow(m_page.Frame());
        return true;
    }

    // Reads until the string is the expected one (the page may still be painting); the last read.
    CString ReadUntil(const CString& expected)
    {
        CString state;
        for (int tries = 0; tries < 40; ++tries) {
            state = m_screen.ReadScreen();
            if (state == expected)
                break;
            Sleep(100);
        }
        return state;
    }

    GamePageProcess& Page() { return m_page; }
    GameScreen& Screen() { return m_screen; }

    // The game window's pixels of a rectangle (window coordinates, edges included) as shown now.
    bool CaptureWindowRect(const PixelRect& rect, PagePixels& pixels)
    {
        const RECT frame = m_page.FrameRect();
        const RECT screen{frame.left + rect.left, frame.top + rect.top, frame.left + rect.right + 1,
                          frame.top + rect.bottom + 1};
        return CaptureScreenRect(screen, pixels);
    }

    // Page log lines after `from` that start with "press".
    int PressesAfter(size_t from) const
    {
        const std::vector<std::string> lines = m_page.LogLines();
        int presses = 0;
        for (size_t i = from; i < lines.size(); ++i)
            presses += lines[i].rfind("press", 0) == 0;
        return presses;
    }

private:
    GamePageProcess m_page;
    GameScreen m_screen;
};

bool SamePixels(HBITMAP bitmap, const PagePixels& expected)
{
    CxImage picture;
    if (!bitmap || !picture.CreateFromHBITMAP(bitmap) || static_cast<int>(picture.GetWidth()) != expected.width ||
        static_cast<int>(picture.GetHeight()) != expected.height)
        return false;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const RgbQuad c = picture.GetPixelColor(x, expected.height - 1 - y);
            if (MakeColorRef(c.red, c.green, c.blue) != expected.ColourAt(x, y))
                return false;
        }
    }
    return true;
}

PixelRect AtAnchor(const PixelRect& offsets, PixelPoint anchor)
{
    return {anchor.x + offsets.left, anchor.y + offsets.top, anchor.x + offsets.right, anchor.y + offsets.bottom};
}

TEST(ReadingPassOnScreen, EverySceneReadsToItsStateString)
{
    for (const Scene& scene : ShippedScenario().scenes) {
        SCOPED_TRACE(scene.name);
        ReadPage page;
        ASSERT_TRUE(page.Start(scene.name.c_str())) << page.Page().Error();
        // A scene that moves on by itself may be gone by the time the reader has located the game.
        const CString expected = ExpectedSceneState(scene);
        const CString read = page.ReadUntil(expected);
        if (!scene.timedScene.empty() && read == ExpectedSceneState(Shipped(scene.timedScene.c_str())))
            continue;
        EXPECT_EQ(read.str(), expected.str())
            << "game window " << page.Screen().HasWindow() << ", anchor " << page.Screen().GetAnchor().x << ","
            << page.Screen().GetAnchor().y << ", snapshot " << SnapshotPicture().GetWidth() << "x"
            << SnapshotPicture().GetHeight();
    }
}

TEST(ReadingPassOnScreen, WithoutTheGameTheBlankStringAndNothingChanges)
{
    g_emptyState = CString('.', RegionCount);
    GameScreen screen;
    g_auctionPrice = 5;
    g_bar3SelectEmpty = true;
    g_liveBoardMarks = {propHi(10, 20)};
    EXPECT_EQ(screen.ReadScreen().str(), g_emptyState.str());
    EXPECT_EQ(g_auctionPrice, 5);
    EXPECT_TRUE(g_bar3SelectEmpty);
    EXPECT_EQ(g_liveBoardMarks.size(), 1u);
}

TEST(ReadingPassOnScreen, NumbersMarksOwnersAndPicturesFromTheScreen)
{
    {
        ReadPage page;
        ASSERT_TRUE(page.Start("auction-raised")) << page.Page().Error();
        page.ReadUntil(ExpectedSceneState(Shipped("auction-raised")));
        EXPECT_EQ(g_auctionPrice, 140);
        EXPECT_EQ(g_auctionBid, 150);
    }
    {
        ReadPage page;
        ASSERT_TRUE(page.Start("select")) << page.Page().Error();
        page.ReadUntil(ExpectedSceneState(Shipped("select")));
        ASSERT_EQ(g_liveBoardMarks.size(), 3u);
        const PixelPoint anchor = page.Screen().GetAnchor();
        const PixelRect bar = BoardStreetCells[3].bar;
        EXPECT_EQ(g_liveBoardMarks[0].x, anchor.x + BoardCaptureRect.left + bar.left + 15);
        EXPECT_EQ(g_liveBoardMarks[0].y, anchor.y + BoardCaptureRect.top + bar.top + 3);
        PagePixels shown;
        ASSERT_TRUE(page.CaptureWindowRect(g_captureRect, shown));
        EXPECT_EQ(g_captureRect, AtAnchor(BoardCaptureRect, anchor));
        EXPECT_TRUE(SamePixels(g_captureBitmap, shown));
        ASSERT_TRUE(page.CaptureWindowRect(page.Screen().GetRegion(RegionSelectDone), shown));
        EXPECT_TRUE(SamePixels(g_regionSnapshots[RegionSelectDone], shown));
    }
    {
        ReadPage page;
        ASSERT_TRUE(page.Start("trade-marked")) << page.Page().Error();
        page.ReadUntil(ExpectedSceneState(Shipped("trade-marked")));
        ASSERT_EQ(g_liveStreets.size(), static_cast<size_t>(BoardStreetCount));
        EXPECT_EQ(g_liveStreets[3].owner, 1);
        EXPECT_EQ(g_liveStreets[5].owner, 2);
        EXPECT_TRUE(g_liveStreets[5].marked);
        PagePixels shown;
        ASSERT_TRUE(page.CaptureWindowRect(g_captureRect, shown));
        EXPECT_EQ(g_captureRect, AtAnchor(TradeDialogCaptureRect, page.Screen().GetAnchor()));
        EXPECT_TRUE(SamePixels(g_captureBitmap, shown));
    }
    {
        ReadPage page;
        ASSERT_TRUE(page.Start("turn")) << page.Page().Error();
        page.ReadUntil(ExpectedSceneState(Shipped("turn")));
        EXPECT_EQ(g_liveStreets[5].owner, 2);
        EXPECT_EQ(g_liveStreets[11].owner, 3);
    }
}

class ClickPlayerOnPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_autoPlay = true;
        g_singleMove = false;
        g_alwaysPlayAgain = false;
        g_playSpeed = 1;
    }
    void TearDown() override { g_autoPlay = false; }

    // Starts the page on the scene and reads it once, so that the reader is located.
    void Show(const char* scene)
    {
        ASSERT_TRUE(m_page.Start(scene)) << m_page.Page().Error();
        const CString expected = ExpectedSceneState(Shipped(scene));
        ASSERT_EQ(m_page.ReadUntil(expected).str(), expected.str());
        ASSERT_TRUE(m_page.Screen().IsForeground());
    }

    size_t LogSize() { return m_page.Page().LogLines().size(); }

    // No press reached the page after `from` (waiting long enough for one to show).
    void ExpectNoPress(size_t from)
    {
        Sleep(300);
        EXPECT_EQ(m_page.PressesAfter(from), 0);
    }

    ReadPage m_page;
};

TEST_F(ClickPlayerOnPage, EachCodeLandsOnItsTarget)
{
    struct Case {
        const char* scene;
        int code;
        const char* logged;
    };
    const Case cases[] = {
        {"start", RegionNewGame, "scene start -> players-two by click on region 43"},
        {"players-three", RegionPlayers, "scene players-three -> players-two by click on region 22"},
        {"jail", RegionUseCard, "scene jail -> turn-three by click on region 33"},
        {"trade-answer", RegionWideButton, "scene trade-answer -> jail-notice by click on region 41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ReadPage page;
        ASSERT_TRUE(page.Start(c.scene)) << page.Page().Error();
        page.ReadUntil(ExpectedSceneState(Shipped(c.scene)));
        POINT before;
        GetCursorPos(&before);
        const size_t from = page.Page().LogLines().size();
        EXPECT_TRUE(page.Screen().PlayClicks({c.code}));
        EXPECT_TRUE(page.Page().WaitForLogLine(c.logged, from));
        POINT after;
        GetCursorPos(&after);
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
    }
}

TEST_F(ClickPlayerOnPage, EnginePointIsClickedAndMarksTheClick)
{
    Show("select");
    const PixelPoint anchor = m_page.Screen().GetAnchor();
    const PixelRect bar = BoardStreetCells[1].bar;
    g_enginePoint.store(
        {anchor.x + BoardCaptureRect.left + bar.left + 15, anchor.y + BoardCaptureRect.top + bar.top + 3});
    g_markClickFlag = -1000;
    const size_t from = LogSize();
    m_page.Screen().PlayClicks({RegionEnginePoint});
    EXPECT_TRUE(m_page.Page().WaitForLogLine("scene select -> select-chosen by click on boardmark 1", from));
    EXPECT_EQ(g_markClickFlag, EngineClickMarkFlag);

    g_enginePoint.store(NoEnginePoint);
    g_markClickFlag = -1000;
    const size_t later = LogSize();
    m_page.Screen().PlayClicks({RegionEnginePoint});
    ExpectNoPress(later);
    EXPECT_EQ(g_markClickFlag, EngineClickMarkFlag);
}

TEST_F(ClickPlayerOnPage, AutoPlayOnlyCodeLeavesThePointerOnItsClick)
{
    Show("players-two");
    const size_t from = LogSize();
    m_page.Screen().PlayClicks({RegionAutoPlayOnly});
    EXPECT_TRUE(m_page.Page().WaitForLogLine("on region 57", from));
    POINT cursor;
    GetCursorPos(&cursor);
    const RECT frame = m_page.Page().FrameRect();
    const PixelRect r = m_page.Screen().GetRegion(RegionAutoPlayOnly);
    EXPECT_GE(cursor.x - frame.left, r.left);
    EXPECT_LT(cursor.x - frame.left, r.right);
    EXPECT_GE(cursor.y - frame.top, r.top);
    EXPECT_LT(cursor.y - frame.top, r.bottom);
}

TEST_F(ClickPlayerOnPage, TwoCodesPauseOnceAtThePlaySpeed)
{
    Show("turn-three");
    g_playSpeed = 2;
    const size_t from = LogSize();
    const auto start = std::chrono::steady_clock::now();
    m_page.Screen().PlayClicks({RegionBar4, RegionBar2});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(2 * 301));
    EXPECT_LT(took, std::chrono::milliseconds(2 * 2 * 301));
    EXPECT_TRUE(m_page.Page().WaitForLogLine("on region 37", from));
    EXPECT_TRUE(m_page.Page().WaitForLogLine("on region 39", from));
}

TEST_F(ClickPlayerOnPage, PlayAgainOnlyWhenAskedAndTheListStopsThere)
{
    Show("turn-three");
    const size_t from = LogSize();
    // Region 20's rectangle is clicked only with "always play again" or a single move.
    m_page.Screen().PlayClicks({RegionBar2, RegionPlayAgain});
    EXPECT_TRUE(m_page.Page().WaitForLogLine("on region 39", from));
    Sleep(300);
    EXPECT_EQ(m_page.PressesAfter(from), 1);

    g_singleMove = true;
    const size_t later = LogSize();
    m_page.Screen().PlayClicks({RegionPlayAgain});
    Sleep(300);
    EXPECT_EQ(m_page.PressesAfter(later), 1);
}

TEST_F(ClickPlayerOnPage, NothingIsPlayedWhenItMustNotBe)
{
    Show("turn-three");

    // Auto-play off.
    g_autoPlay = false;
    size_t from = LogSize();
    m_page.Screen().PlayClicks({RegionBar2});
    ExpectNoPress(from);
    g_autoPlay = true;

    // Codes outside 0 to 59 and a region without a rectangle.
    from = LogSize();
    EXPECT_TRUE(m_page.Screen().PlayClicks({-1, RegionCount, 1000, RegionSpare3, RegionTokens}));
    ExpectNoPress(from);

    // The primary button held (pressed outside the page).
    SetCursorPos(1500, 950);
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &press, sizeof press);
    Sleep(50);
    from = LogSize();
    m_page.Screen().PlayClicks({RegionBar2});
    press.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &press, sizeof press);
    ExpectNoPress(from);
}

// A region that lies beyond the screen's edge, on no monitor, the game located and in front: a
// click there would land on the screen's edge, somewhere else; it is skipped.
TEST_F(ClickPlayerOnPage, ARegionBeyondTheScreenIsNotClicked)
{
    Show("players-three");
    const PixelRect play = m_page.Screen().GetRegion(RegionPlay);
    // Region 21's left edge two pixels beyond the screen's right edge.
    const int left = GetSystemMetrics(SM_CXSCREEN) - play.left + 2;
    SetWindowPos(m_page.Page().Frame(), nullptr, left, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(200);
    ASSERT_TRUE(m_page.Screen().IsForeground());
    const size_t from = LogSize();
    m_page.Screen().PlayClicks({RegionPlay});
    ExpectNoPress(from);

    // The same region on the screen is clicked.
    SetWindowPos(m_page.Page().Frame(), nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(200);
    m_page.Screen().PlayClicks({RegionPlay});
    EXPECT_TRUE(m_page.Page().WaitForLogLine("on region 21", from));
}

TEST_F(ClickPlayerOnPage, NothingIsPlayedWhenTheGameIsNotInFrontOrTheClickIsCovered)
{
    Show("turn-three");
    const RECT frame = m_page.Page().FrameRect();
    const PixelRect r = m_page.Screen().GetRegion(RegionBar2);

    // A window of ours over the region, topmost, the game window still in front.
    HWND cover = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "STATIC", "cover", WS_POPUP,
                                 frame.left + r.left - 5, frame.top + r.top - 5, r.right - r.left + 10,
                                 r.bottom - r.top + 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(cover, nullptr);
    ShowWindow(cover, SW_SHOWNOACTIVATE);
    SetForegroundWindow(m_page.Page().Frame());
    ASSERT_TRUE(m_page.Screen().IsForeground());
    size_t from = LogSize();
    m_page.Screen().PlayClicks({RegionBar2});
    ExpectNoPress(from);

    DestroyWindow(cover);

    // Uncovered, the click is played.
    from = LogSize();
    m_page.Screen().PlayClicks({RegionBar2});
    EXPECT_TRUE(m_page.Page().WaitForLogLine("on region 39", from));

    // Another window in front, away from the region.
    HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 1300, 800, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    for (int tries = 0; tries < 20 && m_page.Screen().IsForeground(); ++tries)
        Sleep(100);
    EXPECT_FALSE(m_page.Screen().IsForeground());
    from = LogSize();
    m_page.Screen().PlayClicks({RegionBar2});
    ExpectNoPress(from);
    DestroyWindow(other);
}

} // namespace

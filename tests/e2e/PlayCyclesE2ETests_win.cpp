// The play cycles end to end: Vantrel.exe plays the running test game page through its control
// panel, and the page's log says which scenes it went through and what it was clicked with.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

#include "game/RegionIndex.h"
#include "panel/HintPoints.h"
#include "panel/PanelLayout.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/e2e/VantrelProcess_win.h"
#include "tests/gamepage/BmpFile.h"
#include "tests/gamepage/PictureMatch.h"

namespace {

const std::string ScenarioPath = WindowsPath(GAMEPAGE_SCENARIO);

// The panel's timers, as the tests post them.
constexpr UINT_PTR PlayTimeTimer = 106;

// How long a whole scripted game may take at the fastest speed; a bound, not a measurement.
constexpr DWORD WholeGameMs = 90000;
constexpr DWORD PollMs = 100;

// The scenes of the scripted game in the order the engine's moves lead through them: the player
// count, a turn with a card and a purchase, a trade offer withdrawn, jail, a board selection
// played through the worker's point twice, and the game-over screen.
const std::vector<std::string> WholeGameScenes = {
    "start",     "players-two", "players-three", "turn",          "rolling",        "card",        "buy",
    "turn-end",  "turn-two",    "trade-partner", "trade",         "turn-two",       "jail-notice", "jail",
    "jail-roll", "turn-three",  "select",        "select-chosen", "select-cleared", "turn-three",  "game-over"};

struct Options {
    bool alwaysPlayAgain = false;
    int playTime = 6;
    int playSpeed = 1;
    bool alwaysHint = false;
};

std::string IniText(const Options& o)
{
    return "[SPEED]\r\nPlaySpeed:=" + std::to_string(o.playSpeed) +
           "\r\n[GENERAL]\r\nAlwaysHint:=" + std::to_string(o.alwaysHint ? 1 : 0) +
           "\r\nAlwaysOnTop:=0\r\nMinimizeToTray:=0\r\n[AUTO-PLAY]\r\nAlwaysPlayAgain:=" +
           std::to_string(o.alwaysPlayAgain ? 1 : 0) + "\r\nPlayTime:=" + std::to_string(o.playTime) +
           "\r\n[GAME]\r\nplayers=3\r\n";
}

// One "scene <from> -> <to> by <cause>" line of the page's log.
struct SceneChange {
    std::string from;
    std::string to;
    std::string cause;
};

std::vector<SceneChange> SceneChanges(const std::vector<std::string>& lines)
{
    std::vector<SceneChange> changes;
    for (const std::string& line : lines) {
        if (line.rfind("scene ", 0) != 0)
            continue;
        const size_t arrow = line.find(" -> ");
        const size_t by = line.find(" by ", arrow);
        if (arrow == std::string::npos || by == std::string::npos)
            continue;
        changes.push_back({line.substr(6, arrow - 6), line.substr(arrow + 4, by - arrow - 4), line.substr(by + 4)});
    }
    return changes;
}

size_t CountLinesStarting(const std::vector<std::string>& lines, const std::string& prefix)
{
    size_t count = 0;
    for (const std::string& line : lines)
        count += line.rfind(prefix, 0) == 0;
    return count;
}

std::string Joined(const std::vector<SceneChange>& changes)
{
    std::string text;
    for (const SceneChange& c : changes)
        text += c.from + " -> " + c.to + " (" + c.cause + ")\n";
    return text;
}

class PlayCycles : public ::testing::Test {
protected:
    // The page at the right of the screen, the program beside it at the left.
    void StartBoth(const Options& options, const std::string& scene = "start")
    {
        ASSERT_TRUE(m_page.Start({"--scenario", ScenarioPath, "--scene", scene, "--pos", "720,20"})) << m_page.Error();
        ASSERT_TRUE(m_program.Start(IniText(options))) << m_program.Error();
        // The program locates the game within a monitor tick after the zoom reset.
        ASSERT_TRUE(m_page.KeepInFrontUntilZoomReset());
        Sleep(1000);
    }

    template <typename Condition> static bool WaitFor(Condition condition, DWORD ms)
    {
        for (DWORD waited = 0; waited < ms; waited += PollMs) {
            if (condition())
                return true;
            Sleep(PollMs);
        }
        return condition();
    }

    bool Reached(const std::string& scene, size_t changesBefore = 0) const
    {
        const std::vector<SceneChange> changes = SceneChanges(m_page.LogLines());
        for (size_t i = changesBefore; i < changes.size(); ++i) {
            if (changes[i].to == scene)
                return true;
        }
        return false;
    }

    size_t ChangeCount() const { return SceneChanges(m_page.LogLines()).size(); }
    size_t PressCount() const { return CountLinesStarting(m_page.LogLines(), "press "); }

    // Presses Play Hint, waits for its move to reach the page and then for 3 s without a further
    // press; the page's scene changes, the move's the second (the first is the page's start).
    std::vector<SceneChange> ScenesAfterPlayHint() const
    {
        m_program.ClickButton(IDC_PLAY_HINT);
        EXPECT_TRUE(WaitFor([&] { return ChangeCount() >= 2; }, 20000));
        EXPECT_TRUE(NoPressFor(3000));
        return SceneChanges(m_page.LogLines());
    }

    // True when the page sees no press for the whole time: auto-play is off (or waiting).
    bool NoPressFor(DWORD ms) const
    {
        const size_t before = PressCount();
        Sleep(ms);
        return PressCount() == before;
    }

    POINT ButtonCentre(int id) const
    {
        RECT r{};
        GetWindowRect(m_program.Button(id), &r);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // Whether the hint display shows the marker with its top-left corner at the display point.
    bool DisplayShowsMarkerAt(PixelPoint topLeft) const
    {
        const RECT display = [&] {
            RECT r{};
            GetWindowRect(GetDlgItem(m_program.Panel(), IDC_DISPLAY), &r);
            return r;
        }();
        PagePixels shown;
        if (!CaptureScreenRect(display, shown))
            return false;
        int marker = 0;
        int matching = 0;
        for (int y = 0; y < Marker().height; ++y) {
            for (int x = 0; x < Marker().width; ++x) {
                const unsigned colour = Marker().ColourAt(x, y);
                if (colour == 0xFFFFFF)
                    continue;
                ++marker;
                const int sx = topLeft.x + x;
                const int sy = topLeft.y + y;
                matching += sx < shown.width && sy < shown.height && ColoursAgree(shown.ColourAt(sx, sy), colour, 8);
            }
        }
        return marker > 0 && matching == marker;
    }

    static const PagePixels& Marker()
    {
        static const PagePixels marker = [] {
            PagePixels pixels;
            ReadBmpFile(WindowsPath(std::string(GAMEPAGE_ARTWORK_DIR) + "/158.bmp"), pixels);
            return pixels;
        }();
        return marker;
    }

    static PixelPoint MarkerCorner(int code)
    {
        const PixelPoint point = InitPositionTable()[static_cast<size_t>(code)];
        return {point.x - MarkerOffset, point.y - MarkerOffset};
    }

    GamePageProcess m_page;
    VantrelProcess m_program;
};

} // namespace

// AutoPlay plays the page's whole scripted game from the start screen to the game-over screen,
// every click a known move of the scene it landed on, and stops there with "Always play again"
// off: no further press reaches the page.
TEST_F(PlayCycles, AutoPlayPlaysTheWholeGameAndStopsAtGameOver)
{
    StartBoth({});
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return Reached("game-over"); }, WholeGameMs)) << Joined(SceneChanges(m_page.LogLines()));

    EXPECT_TRUE(NoPressFor(3000));
    const std::vector<std::string> lines = m_page.LogLines();
    EXPECT_EQ(CountLinesStarting(lines, "unknown click"), 0u) << Joined(SceneChanges(lines));
    const std::vector<SceneChange> changes = SceneChanges(lines);
    ASSERT_FALSE(changes.empty());
    std::vector<std::string> scenes;
    for (const SceneChange& c : changes)
        scenes.push_back(c.to);
    EXPECT_EQ(scenes, WholeGameScenes) << Joined(changes);
}

// With "Always play again" on, the game-over screen's button starts the next game.
TEST_F(PlayCycles, AutoPlayStartsTheNextGameWithAlwaysPlayAgain)
{
    StartBoth({true}, "turn-three");
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return Reached("game-over"); }, WholeGameMs)) << Joined(SceneChanges(m_page.LogLines()));
    const size_t atGameOver = ChangeCount();
    EXPECT_TRUE(WaitFor([&] { return Reached("start", atGameOver - 1) && Reached("players-two", atGameOver); }, 20000))
        << Joined(SceneChanges(m_page.LogLines()));
    m_program.ClickButton(IDC_AUTOPLAY);
}

// The play-time limit (its timer's message posted rather than waited for) ends play at the next
// game-over screen even with "Always play again" on.
TEST_F(PlayCycles, PlayTimeLimitEndsPlayAtTheNextGameOver)
{
    StartBoth({true, 0}, "turn-three");
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return PressCount() > 0; }, 20000));
    m_program.PostTimer(PlayTimeTimer);
    ASSERT_TRUE(WaitFor([&] { return Reached("game-over"); }, WholeGameMs)) << Joined(SceneChanges(m_page.LogLines()));
    EXPECT_TRUE(NoPressFor(3000)) << Joined(SceneChanges(m_page.LogLines()));
    EXPECT_FALSE(Reached("start", 1));
}

// Play Hint makes exactly one move, then auto-play is off again.
TEST_F(PlayCycles, PlayHintMakesExactlyOneMove)
{
    StartBoth({});
    const std::vector<SceneChange> changes = ScenesAfterPlayHint();
    ASSERT_EQ(changes.size(), 2u) << Joined(changes);
    EXPECT_EQ(changes[1].from, "start");
    EXPECT_EQ(PressCount(), 1u);
}

// Play Hint at the game-over screen with "Always play again" off stops before anything is decided
// or clicked, as auto-play does there.
TEST_F(PlayCycles, PlayHintAtGameOverClicksNothingWithoutAlwaysPlayAgain)
{
    StartBoth({}, "game-over");
    m_program.ClickButton(IDC_PLAY_HINT);
    EXPECT_TRUE(NoPressFor(3000));
    EXPECT_TRUE(IsWindowEnabled(m_program.Button(IDC_SHOW_HINT))) << "auto-play is still on";
    EXPECT_EQ(ChangeCount(), 1u) << Joined(SceneChanges(m_page.LogLines()));
}

// With "Always play again" on, Play Hint's one move at the game-over screen is "play again".
TEST_F(PlayCycles, PlayHintAtGameOverPlaysAgainWithAlwaysPlayAgain)
{
    StartBoth({true}, "game-over");
    const std::vector<SceneChange> changes = ScenesAfterPlayHint();
    ASSERT_EQ(changes.size(), 2u) << Joined(changes);
    EXPECT_EQ(changes[1].from, "game-over");
    EXPECT_EQ(changes[1].to, "start");
    EXPECT_EQ(PressCount(), 1u);
}

// Holding the primary button still for 3 s (by a helper process, away from the AutoPlay button)
// stops auto-play; a short click does not.
TEST_F(PlayCycles, HoldingTheButtonThreeSecondsStopsAutoPlayAShortClickDoesNot)
{
    Options slow;
    slow.playSpeed = 3;
    StartBoth(slow);
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return PressCount() > 0; }, 20000));

    const POINT empty{300, 900}; // the bare desktop below the panel
    ASSERT_TRUE(HoldButtonFromHelper(empty, 100));
    const size_t afterClick = PressCount();
    EXPECT_TRUE(WaitFor([&] { return PressCount() > afterClick; }, 10000)) << "a short click stopped auto-play";

    // The button is sampled at the auto-play ticks (903 ms apart at speed 3): a hold of 3000 ms
    // plus one period is seen held for at least 3000 ms. Were auto-play still on, the foreground
    // watch would bring the page back within about 3.5 s and the clicks would go on.
    ASSERT_TRUE(HoldButtonFromHelper(empty, 4500));
    EXPECT_TRUE(NoPressFor(6000)) << "a 4.5 s hold did not stop auto-play";
}

// Holding the primary button on the AutoPlay button never stops auto-play through hold-to-stop:
// it stays on for longer than a hold elsewhere takes to stop it. (The release then clicks the
// button, which switches auto-play off as any click of it does.)
TEST_F(PlayCycles, HoldingTheButtonOnTheAutoPlayButtonDoesNotStopAutoPlay)
{
    StartBoth({});
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return PressCount() > 0; }, 20000));
    HWND panel = m_program.Panel();
    HWND autoPlay = m_program.Button(IDC_AUTOPLAY);
    HWND showHint = m_program.Button(IDC_SHOW_HINT);
    ASSERT_FALSE(IsWindowEnabled(showHint)) << "auto-play is not on";

    // The panel in front until the hold has begun: the page, in front while auto-play plays, may
    // cover the button, and with the game behind no click of auto-play moves the pointer away
    // from the button while the helper puts it there.
    const POINT centre = ButtonCentre(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor(
        [&] {
            SetForegroundWindow(panel);
            return GetForegroundWindow() == panel && WindowFromPoint(centre) == autoPlay;
        },
        5000));
    // The helper holds for 9 s; the test looks for 4.5 s from when the button shows pressed, that
    // is at least 3000 ms plus the auto-play ticks of speed 1 (301 ms) and room for a slow tick.
    std::thread hold([&] { HoldButtonFromHelper(centre, 9000); });
    const bool pressed = WaitFor(
        [&] {
            if ((SendMessageA(autoPlay, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0)
                return true;
            SetForegroundWindow(panel);
            return false;
        },
        8000);
    bool stayedOn = pressed;
    for (DWORD waited = 0; pressed && stayedOn && waited < 4500; waited += PollMs) {
        Sleep(PollMs);
        stayedOn = !IsWindowEnabled(showHint);
    }
    hold.join();
    ASSERT_TRUE(pressed) << "the hold never reached the AutoPlay button";
    EXPECT_TRUE(stayedOn) << "holding the button on the AutoPlay button stopped auto-play";
}

// Show Hint puts the marker on the display at the move's point (New Game on the start screen)
// and clicks nothing.
TEST_F(PlayCycles, ShowHintShowsTheMarkerAtTheMovesPoint)
{
    StartBoth({});
    const PixelPoint corner = MarkerCorner(RegionNewGame);
    ASSERT_FALSE(DisplayShowsMarkerAt(corner));
    m_program.ClickButton(IDC_SHOW_HINT);
    // Without "Always hint" the marker stays only until the display's next paint.
    bool seen = false;
    for (int look = 0; look < 100 && !seen; ++look) {
        seen = DisplayShowsMarkerAt(corner);
        Sleep(10);
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(PressCount(), 0u);
}

// With "Always hint" the monitor cycle shows the hint by itself and the marker blinks.
TEST_F(PlayCycles, AlwaysHintBlinksTheMarkerInTheMonitorCycle)
{
    Options options;
    options.alwaysHint = true;
    StartBoth(options);
    const PixelPoint corner = MarkerCorner(RegionNewGame);
    int shown = 0;
    int hidden = 0;
    for (int look = 0; look < 40; ++look) {
        (DisplayShowsMarkerAt(corner) ? shown : hidden) += 1;
        Sleep(50);
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
    EXPECT_EQ(PressCount(), 0u);
}

// While another window is in front no click reaches the page; the foreground watch brings the
// page back about 3 s later and play goes on.
TEST_F(PlayCycles, NoClickWhileAnotherWindowIsInFrontUntilTheWatchBringsThePageBack)
{
    Options options;
    options.playSpeed = 2;
    StartBoth(options);
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return PressCount() > 0; }, 20000));

    HWND other = CreateWindowExA(0, "STATIC", "In front", WS_POPUP | WS_VISIBLE, 300, 500, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    const size_t before = PressCount();
    EXPECT_TRUE(NoPressFor(2500)) << "a click reached the page while another window was in front";
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == m_page.Frame(); }, 3000))
        << "the page was not brought back";
    EXPECT_TRUE(WaitFor([&] { return PressCount() > before; }, 5000));
    DestroyWindow(other);
    m_program.ClickButton(IDC_AUTOPLAY);
}

// Play Hint on a board selection waits for the engine's worker and clicks the street it picked:
// one move, through the worker's point.
TEST_F(PlayCycles, PlayHintOnABoardSelectionPlaysTheWorkersPoint)
{
    StartBoth({}, "select");
    const std::vector<SceneChange> changes = ScenesAfterPlayHint();
    ASSERT_EQ(changes.size(), 2u) << Joined(changes);
    EXPECT_EQ(changes[1].to, "select-chosen");
    EXPECT_EQ(changes[1].cause.rfind("click on boardmark ", 0), 0u) << changes[1].cause;
    EXPECT_EQ(PressCount(), 1u);
}

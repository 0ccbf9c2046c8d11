// The game's page going away under Vantrel.exe and coming back, and two pages at once: the page
// closes itself at a chosen moment of the program's work (between the press and the release of a
// click, or at the zoom reset inside a reading pass), and the tests look at what the program does
// next through its status line and the page's log.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/AutoPlayTestBasics_win.h"
#include "tests/e2e/ClickAudit_win.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/e2e/PanelStatus_win.h"
#include "tests/e2e/VantrelProcess_win.h"

namespace {

const std::string GameScenario = WindowsPath(GAMEPAGE_SCENARIO);
const std::string NoGameScenario = WindowsPath(std::string(GAMEPAGE_SCENARIO_DIR) + "/no-game.txt");

constexpr char GameNotFound[] = "Game Not Found";
constexpr char Monitoring[] = "Monitoring game...";
constexpr char Playing[] = "Playing...";
constexpr char SearchingForGameArea[] = "Searching for game area";

// Bounds for what the program does within a few of its 500 ms monitor ticks; polls, not measurements.
constexpr DWORD ReactMs = 10000;
// The program resets a newly found page's zoom once the page has been known this long and is in front.
constexpr DWORD ZoomResetDueMs = 3500;
// Long enough for several auto-play steps at the fastest speed.
constexpr DWORD QuietMs = 2000;

size_t PressCount(const GamePageProcess& page)
{
    size_t count = 0;
    for (const std::string& line : page.LogLines())
        count += line.rfind("press ", 0) == 0;
    return count;
}

// True when the page sees no press for the whole time.
bool NoPressFor(const GamePageProcess& page, DWORD ms)
{
    const size_t before = PressCount(page);
    Sleep(ms);
    return PressCount(page) == before;
}

// Every press the page received fell on something its scene shows, and led somewhere.
::testing::AssertionResult EveryPressOnAShownElement(const GamePageProcess& page)
{
    for (const std::string& line : page.LogLines()) {
        const bool pressOnNothing = line.rfind("press ", 0) == 0 && line.find(" on nothing") != std::string::npos;
        if (pressOnNothing || line.rfind("unknown click", 0) == 0)
            return ::testing::AssertionFailure() << "the page logged: " << line;
    }
    return ::testing::AssertionSuccess();
}

// The click audit of a page that closes itself on a press: the release of that press finds the
// page gone and lands on what lay beneath, as it would for a user closing the tab mid-click. Every
// press must still have been inside the shown page.
::testing::AssertionResult EveryPressInsideThePage(const ClickWitness& witness)
{
    if (!witness.Watching())
        return ::testing::AssertionFailure() << "the low-level mouse hook could not be set";
    for (const WitnessedClick& press : witness.Presses()) {
        if (!press.pageShown || !PtInRect(&press.pageClient, press.screen))
            return ::testing::AssertionFailure() << DescribeWitnessedClick(press) << ": outside the shown page";
    }
    return ::testing::AssertionSuccess();
}

class PageGone : public ::testing::Test {
protected:
    void StartProgram() { ASSERT_TRUE(m_program.Start(FastAutoPlayIni)) << m_program.Error(); }

    bool StatusShows(const char* text) const
    {
        return WaitFor([&] { return PanelStatusShows(m_program.Panel(), text); }, ReactMs);
    }

    // The program still runs and its panel answers.
    bool ProgramAnswers() const
    {
        DWORD_PTR result = 0;
        return m_program.IsRunning() &&
               SendMessageTimeoutA(m_program.Panel(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
    }

    // Auto-play switched on plays the page: a press arrives. Switched off again afterwards. A
    // failure names the status the panel shows then, which tells an AutoPlay that did not take
    // from auto-play that clicks nothing.
    ::testing::AssertionResult AutoPlayPlays(const GamePageProcess& page) const
    {
        const size_t before = PressCount(page);
        m_program.ClickButton(IDC_AUTOPLAY);
        const bool played = WaitFor([&] { return PressCount(page) > before; }, ReactMs);
        const char* shown = played ? "" : ShownStatus();
        m_program.ClickButton(IDC_AUTOPLAY);
        if (played)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no press came after AutoPlay (the log counts " << PressCount(page)
                                             << " presses, " << before << " before it); the panel showed " << shown;
    }

    const char* ShownStatus() const
    {
        for (const char* status : {Playing, Monitoring, SearchingForGameArea, GameNotFound}) {
            if (PanelStatusShows(m_program.Panel(), status))
                return status;
        }
        return "none of the statuses it shows while it looks for the game or plays";
    }

    VantrelProcess m_program;
};

std::vector<std::string> PageArgs(const std::string& scenario, const std::string& scene, const std::string& pos)
{
    std::vector<std::string> args = {"--scenario", scenario, "--pos", pos};
    if (!scene.empty()) {
        args.push_back("--scene");
        args.push_back(scene);
    }
    return args;
}

} // namespace

// The page closes itself at a chosen moment of the program's work. The program does not crash,
// auto-play stops, the status says the game is not found, and a page that comes back is found and
// played again once AutoPlay is pressed (auto-play stayed off meanwhile: no press came by itself).
TEST_F(PageGone, ClosedInTheMiddleOfTheProgramsWorkThenBack)
{
    struct Moment {
        const char* what;
        const char* scene;
        const char* closeOn;
        bool autoPlay;
    };
    const Moment moments[] = {
        {"between the press and the release of an auto-play click", "start", "press:1", true},
        {"between the press and the release of the click on the worker's board point", "select", "press:1", true},
        {"at the zoom reset, inside the location step of a monitor pass", "start", "ctrl+0", false},
        {"at the zoom reset, inside the location step of an auto-play pass", "start", "ctrl+0", true},
    };
    StartProgram();
    ASSERT_TRUE(StatusShows(GameNotFound));
    ASSERT_FALSE(PanelStatusShows(m_program.Panel(), Monitoring));

    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        {
            GamePageProcess page;
            std::vector<std::string> args = PageArgs(GameScenario, moment.scene, "720,20");
            args.insert(args.end(), {"--close-on", moment.closeOn});
            ASSERT_TRUE(page.Start(args)) << page.Error();
            ClickWitness witness(page.Frame());
            // Found while the panel is in front, so that the zoom reset waits for the page to come in
            // front at the chosen moment.
            SetForegroundWindow(m_program.Panel());
            ASSERT_TRUE(StatusShows(Monitoring));
            Sleep(ZoomResetDueMs);
            if (moment.autoPlay)
                m_program.ClickButton(IDC_AUTOPLAY); // brings the page to the front itself
            else
                SetForegroundWindow(page.Frame());
            ASSERT_TRUE(page.WaitForLogLine("closing by ")) << "the page was not closed at its moment";
            EXPECT_TRUE(page.WaitForLogLine("closed"));
            EXPECT_TRUE(EveryPressOnAShownElement(page));
            if (moment.closeOn == std::string("ctrl+0"))
                EXPECT_TRUE(EveryClickOnAShownTarget(witness, page));
            else
                EXPECT_TRUE(EveryPressInsideThePage(witness));
        }
        ASSERT_TRUE(ProgramAnswers());
        EXPECT_TRUE(StatusShows(GameNotFound));

        GamePageProcess back;
        ASSERT_TRUE(back.Start(PageArgs(GameScenario, "start", "720,20"))) << back.Error();
        const ClickWitness witness(back.Frame());
        EXPECT_TRUE(StatusShows(Monitoring));
        EXPECT_TRUE(NoPressFor(back, QuietMs)) << "auto-play went on by itself";
        EXPECT_TRUE(AutoPlayPlays(back));
        EXPECT_TRUE(EveryClickOnAShownTarget(witness, back));
    }
    EXPECT_TRUE(ProgramAnswers());
}

// Two pages show the game: the program takes the one in front. When that one closes during
// auto-play (on its second press), auto-play stops (its game window is gone), the program finds the
// game in the other page, and AutoPlay plays that one.
TEST_F(PageGone, OfTwoPagesTheFrontOneIsPlayedAndTheGameMovesWhenItCloses)
{
    GamePageProcess behind;
    GamePageProcess front;
    // Clear of the panel's status line, which the test reads from the screen: the page behind comes
    // to the top when the front one closes.
    ASSERT_TRUE(behind.Start(PageArgs(GameScenario, "start", "280,330"))) << behind.Error();
    std::vector<std::string> frontArgs = PageArgs(GameScenario, "start", "740,20");
    frontArgs.insert(frontArgs.end(), {"--close-on", "press:2"});
    ASSERT_TRUE(front.Start(frontArgs)) << front.Error();
    StartProgram();
    SetForegroundWindow(front.Frame());
    ASSERT_TRUE(StatusShows(Monitoring));
    {
        const ClickWitness witness(front.Frame());
        m_program.ClickButton(IDC_AUTOPLAY);
        ASSERT_TRUE(front.WaitForLogLine("closed"));
        EXPECT_EQ(PressCount(front), 2u);
        EXPECT_EQ(PressCount(behind), 0u);
        EXPECT_TRUE(EveryPressInsideThePage(witness));
        EXPECT_TRUE(EveryPressOnAShownElement(front));
    }

    const ClickWitness witness(behind.Frame());
    EXPECT_TRUE(StatusShows(Monitoring));
    // The release of the press the front page closed on falls on whatever lies beneath it, here
    // possibly this page: its log is audited from this point on.
    const size_t afterFrontClosed = behind.LogLines().size();
    EXPECT_TRUE(NoPressFor(behind, QuietMs)) << "auto-play went on in the other page";
    EXPECT_TRUE(AutoPlayPlays(behind));
    EXPECT_TRUE(EveryClickOnAShownTarget(witness, behind, afterFrontClosed));
    EXPECT_TRUE(ProgramAnswers());
}

// The program takes the page in front even when it shows no game, and clicks nothing; the game
// in the page behind it is found once the front page stops showing (is hidden).
TEST_F(PageGone, AFrontPageWithoutTheGameIsTakenUntilItIsHidden)
{
    GamePageProcess game;
    GamePageProcess empty;
    ASSERT_TRUE(game.Start(PageArgs(GameScenario, "start", "700,20"))) << game.Error();
    ASSERT_TRUE(empty.Start(PageArgs(NoGameScenario, "", "740,60"))) << empty.Error();
    const ClickWitness witness(game.Frame());
    StartProgram();
    // The zoom reset goes to the front page first; the status then reads "Searching for game area".
    ASSERT_TRUE(empty.KeepInFrontUntilZoomReset());
    EXPECT_TRUE(StatusShows(SearchingForGameArea));

    m_program.ClickButton(IDC_AUTOPLAY); // not located: does nothing
    EXPECT_TRUE(NoPressFor(game, QuietMs));
    EXPECT_EQ(PressCount(empty), 0u);

    ShowWindow(empty.Frame(), SW_HIDE);
    SetForegroundWindow(game.Frame());
    EXPECT_TRUE(StatusShows(Monitoring));
    EXPECT_TRUE(AutoPlayPlays(game));
    EXPECT_EQ(PressCount(empty), 0u);
    EXPECT_TRUE(EveryClickOnAShownTarget(witness, game));
    EXPECT_TRUE(ProgramAnswers());
}

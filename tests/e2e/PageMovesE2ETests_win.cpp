// The game window changing under the program in auto-play: the page moves, resizes or minimises
// its own window when a click of the program brings up a scene (so the change never falls between
// a reading and its click), or stands partly off the screen. Every test ends with the click audit.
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

const std::string ScenarioPath = WindowsPath(GAMEPAGE_SCENARIO);

// How long a whole scripted game may take at the fastest speed with the window changes; a bound,
// not a measurement.
constexpr DWORD WholeGameMs = 120000;
constexpr DWORD ZoomResetPatienceMs = 30000;

bool StartsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

class PageMoves : public ::testing::Test {
protected:
    // The page (with its window changes) at the position, and the program beside it.
    void StartBoth(const std::vector<std::string>& pageArgs, const std::string& position)
    {
        std::vector<std::string> args{"--scenario", ScenarioPath, "--pos", position};
        args.insert(args.end(), pageArgs.begin(), pageArgs.end());
        ASSERT_TRUE(m_page.Start(args)) << m_page.Error();
        m_witness = std::make_unique<ClickWitness>(m_page.Frame());
        ASSERT_TRUE(m_witness->Watching());
        ASSERT_TRUE(m_program.Start(FastAutoPlayIni)) << m_program.Error();
        // The program locates the game within a monitor tick after the zoom reset.
        ASSERT_TRUE(m_page.KeepInFrontUntilZoomReset());
        Sleep(1000);
    }

    void TearDown() override
    {
        if (m_witness) {
            EXPECT_TRUE(EveryClickOnAShownTarget(*m_witness, m_page)) << Log();
        }
    }

    bool Reached(const std::string& scene) const
    {
        for (const std::string& line : m_page.LogLines()) {
            if (StartsWith(line, "scene ") && line.find(" -> " + scene + " by ") != std::string::npos)
                return true;
        }
        return false;
    }

    size_t PressCount() const
    {
        size_t count = 0;
        for (const std::string& line : m_page.LogLines())
            count += StartsWith(line, "press ");
        return count;
    }

    // The page's sizes in the order the page logged them.
    std::vector<std::string> PageSizes() const
    {
        std::vector<std::string> sizes;
        for (const std::string& line : m_page.LogLines()) {
            const size_t at = line.find(" page ");
            if (StartsWith(line, "size window ") && at != std::string::npos)
                sizes.push_back(line.substr(at + 6));
        }
        return sizes;
    }

    std::string Log() const
    {
        std::string text;
        for (const std::string& line : m_page.LogLines())
            text += line + "\n";
        return text;
    }

    GamePageProcess m_page;
    VantrelProcess m_program;
    std::unique_ptr<ClickWitness> m_witness;
};

} // namespace

// Moved twice and resized once in the middle of a game: the program finds the game again at its
// new place each time and plays on to the game-over screen.
TEST_F(PageMoves, AutoPlayFollowsThePageMovedAndResizedToTheEnd)
{
    StartBoth({"--on-scene", "players-three move 60,250", "--on-scene", "turn-end size 900x640", "--on-scene",
               "jail-notice move 700,30"},
              "720,20");
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return Reached("game-over"); }, WholeGameMs)) << Log();
    const std::string log = Log();
    EXPECT_NE(log.find("window moved to (60,250)"), std::string::npos);
    EXPECT_NE(log.find("window moved to (700,30)"), std::string::npos);
    // The program brings the page back to its known size: the height first (5 pixels too wide
    // then), the width at a later look.
    EXPECT_EQ(PageSizes(), (std::vector<std::string>{"848x600", "900x640", "853x600", "848x600"})) << log;
}

// Minimised, the game window is gone for the program: auto-play stops and nothing is clicked.
// Restored and switched on again, auto-play finds the game and plays it to the end.
TEST_F(PageMoves, MinimisedPageStopsAutoPlayRestoredItPlaysToTheEnd)
{
    StartBoth({"--on-scene", "turn-end minimize"}, "720,20");
    m_program.ClickButton(IDC_AUTOPLAY);
    ASSERT_TRUE(WaitFor([&] { return Log().find("window minimized") != std::string::npos; }, WholeGameMs)) << Log();
    const size_t pressesBefore = PressCount();
    Sleep(3000);
    EXPECT_EQ(PressCount(), pressesBefore) << Log();

    ShowWindow(m_page.Frame(), SW_RESTORE);
    SetForegroundWindow(m_page.Frame());
    // Auto-play stopped while the page was away: no click comes by itself.
    Sleep(2500);
    EXPECT_EQ(PressCount(), pressesBefore) << Log();
    // AutoPlay does nothing until the game is located again.
    ASSERT_TRUE(
        WaitFor([&] { return PanelStatusShows(m_program.Panel(), "Monitoring game..."); }, ZoomResetPatienceMs));
    m_program.ClickButton(IDC_AUTOPLAY);
    EXPECT_TRUE(WaitFor([&] { return Reached("game-over"); }, WholeGameMs)) << Log();
}

// A hundred pixels beyond the screen's left edge the game is still found and played to its end,
// every click on the screen and on the page.
TEST_F(PageMoves, PagePartlyBeyondTheLeftEdgeIsPlayedToTheEnd)
{
    StartBoth({}, "-100,330");
    m_program.ClickButton(IDC_AUTOPLAY);
    EXPECT_TRUE(WaitFor([&] { return Reached("game-over"); }, WholeGameMs)) << Log();
}

// The button the game waits for lies beyond the screen's right or bottom edge: the program never
// clicks it (nor anything off the screen), and the game waits there.
TEST_F(PageMoves, AButtonBeyondTheScreenIsNeverClicked)
{
    struct Case {
        const char* edge;
        const char* position;
        const char* scene;  // where the game stops
        const char* button; // the target beyond the screen
    };
    const Case cases[] = {
        {"right", "944,20", "players-three", "region 21"},
        {"bottom", "720,483", "start", "region 43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        GamePageProcess page;
        ASSERT_TRUE(page.Start({"--scenario", ScenarioPath, "--pos", c.position})) << page.Error();
        ClickWitness witness(page.Frame());
        VantrelProcess program;
        ASSERT_TRUE(program.Start(FastAutoPlayIni)) << program.Error();
        ASSERT_TRUE(page.KeepInFrontUntilZoomReset());
        Sleep(1000);
        program.ClickButton(IDC_AUTOPLAY);
        // Long enough for a dozen auto-play steps on the waiting scene.
        Sleep(8000);
        const std::vector<std::string> lines = page.LogLines();
        std::string log;
        for (const std::string& line : lines)
            log += line + "\n";
        EXPECT_NE(log.find(std::string(" -> ") + c.scene + " by "), std::string::npos) << log;
        EXPECT_EQ(log.find(std::string(" on ") + c.button), std::string::npos) << log;
        EXPECT_EQ(log.find(std::string("scene ") + c.scene + " -> "), std::string::npos) << log;
        EXPECT_TRUE(EveryClickOnAShownTarget(witness, page)) << log;
    }
}

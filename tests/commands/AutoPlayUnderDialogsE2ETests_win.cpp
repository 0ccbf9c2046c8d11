// Auto-play with one of the panel's modal dialogs open: Vantrel.exe plays the running test game
// page and is driven from outside. A close request to the panel waits until the dialog is closed,
// and an expired play-time limit outlives the settings that the options dialog's OK reloads.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/support/ProgramProcess_win.h"

namespace {

constexpr UINT_PTR PlayTimeTimer = 106;
// How long a whole scripted game may take at the fastest speed; a bound, not a measurement.
constexpr DWORD WholeGameMs = 90000;
// Several auto-play steps and monitor ticks.
constexpr DWORD SettleMs = 1500;
// A close request the panel does not answer within this is a hang.
constexpr UINT AnswerPatienceMs = 10000;

std::string AutoPlayIni(bool alwaysPlayAgain, int playTime)
{
    return "[SPEED]\r\nPlaySpeed:=1\r\n[GENERAL]\r\nAlwaysHint:=0\r\nAlwaysOnTop:=0\r\nMinimizeToTray:=0\r\n"
           "[AUTO-PLAY]\r\nAlwaysPlayAgain:=" +
           std::to_string(alwaysPlayAgain ? 1 : 0) + "\r\nPlayTime:=" + std::to_string(playTime) +
           "\r\n[GAME]\r\nplayers=3\r\n";
}

// Waits, pumping, for the time given; nothing is waited for.
void Settle(DWORD ms = SettleMs)
{
    WaitFor([] { return false; }, ms);
}

// The test page at the right of the screen and Vantrel.exe beside it, in auto-play.
class PlayingBesideThePage {
public:
    ::testing::AssertionResult Start(const std::string& ini, const char* scene)
    {
        if (!m_page.Start({"--scenario", WindowsPath(GAMEPAGE_SCENARIO), "--scene", scene, "--pos", "720,20"}))
            return ::testing::AssertionFailure() << m_page.Error();
        m_folder.WriteIni(ini);
        if (!m_program.Start())
            return ::testing::AssertionFailure() << "the panel did not come";
        // The program locates the game within a monitor tick after the zoom reset.
        const bool zoomReset = m_page.KeepInFrontUntilZoomReset();
        if (!zoomReset)
            return ::testing::AssertionFailure() << "the page's zoom was never reset";
        Settle(1000);
        HWND autoPlay = GetDlgItem(Panel(), IDC_AUTOPLAY);
        PostMessageA(Panel(), WM_COMMAND, MAKEWPARAM(IDC_AUTOPLAY, BN_CLICKED), reinterpret_cast<LPARAM>(autoPlay));
        if (!WaitFor([&] { return Presses() > 0; }, 20000))
            return ::testing::AssertionFailure() << "auto-play clicked nothing";
        return ::testing::AssertionSuccess();
    }

    HWND Panel() const { return m_program.Panel(); }
    const ProgramFolder& Folder() const { return m_folder; }
    const ProgramProcess& Program() const { return m_program; }

    size_t Presses() const { return m_page.LogLinesStarting("press "); }
    bool Reached(const std::string& scene) const { return LineIndexOf(" -> " + scene + " by ") >= 0; }
    bool ReachedAfter(const std::string& first, const std::string& then) const
    {
        const long at = LineIndexOf(" -> " + first + " by ");
        return at >= 0 && LineIndexOf(" -> " + then + " by ", static_cast<size_t>(at) + 1) >= 0;
    }
    // True when the page sees no press for the whole time.
    bool NoPressFor(DWORD ms) const
    {
        const size_t before = Presses();
        Settle(ms);
        return Presses() == before;
    }
    std::string Log() const
    {
        std::string text;
        for (const std::string& line : m_page.LogLines())
            text += line + "\n";
        return text;
    }

private:
    long LineIndexOf(const std::string& text, size_t from = 0) const
    {
        const std::vector<std::string> lines = m_page.LogLines();
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos)
                return static_cast<long>(i);
        }
        return -1;
    }

    GamePageProcess m_page;
    ProgramFolder m_folder;
    ProgramProcess m_program{m_folder};
};

enum class Dialog { ProgramOptions, About, FileDialog };

// Opens the dialog; the dialogs then open, the innermost last.
std::vector<HWND> OpenDialog(const ProgramProcess& program, Dialog which)
{
    program.Command(which == Dialog::About ? ID_ABOUT : ID_PROGRAM_OPTIONS);
    HWND dialog = program.WaitForWindow("#32770", which == Dialog::About ? AboutCaption : OptionsCaption);
    if (!dialog || which != Dialog::FileDialog)
        return {dialog};
    // The sound file's browse button works while the start-up sound is on.
    ClickButton(dialog, IDC_PLAY_SOUND_ON_START);
    PostClick(dialog, IDC_BROWSE_SOUND);
    return {dialog, program.WaitForOwnedWindow(dialog)};
}

// Ends the dialogs without OK, the innermost first.
void CloseDialogs(const ProgramProcess& program, const std::vector<HWND>& dialogs)
{
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog) {
        PostMessageA(*dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(program.WaitUntilGone(*dialog));
    }
    // Answered once the panel's command handler has returned.
    SendMessageA(program.Panel(), WM_NULL, 0, 0);
}

// Sends the request and waits until the panel has handled it.
bool Request(HWND panel, UINT message, WPARAM wParam)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(panel, message, wParam, 0, SMTO_NORMAL, AnswerPatienceMs, &result) != 0;
}

} // namespace

// While a dialog of the panel is open, closing the panel (its caption's close or the taskbar's
// "Close window", and a plain close message) does nothing: the panel would vanish while auto-play
// clicked on under the dialog. Once the dialog is closed the same request ends the program.
TEST(AutoPlayUnderDialogs, CloseWaitsUntilTheDialogIsClosed)
{
    struct Case {
        const char* what;
        Dialog dialog;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"SC_CLOSE under Program options", Dialog::ProgramOptions, WM_SYSCOMMAND, SC_CLOSE},
        {"WM_CLOSE under Program options", Dialog::ProgramOptions, WM_CLOSE, 0},
        {"SC_CLOSE under About", Dialog::About, WM_SYSCOMMAND, SC_CLOSE},
        {"WM_CLOSE under About", Dialog::About, WM_CLOSE, 0},
        {"SC_CLOSE under the file dialog", Dialog::FileDialog, WM_SYSCOMMAND, SC_CLOSE},
        {"WM_CLOSE under the file dialog", Dialog::FileDialog, WM_CLOSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayingBesideThePage run;
        ASSERT_TRUE(run.Start(AutoPlayIni(false, 6), "start"));
        HWND panel = run.Panel();
        const std::vector<HWND> dialogs = OpenDialog(run.Program(), c.dialog);
        ASSERT_EQ(std::count(dialogs.begin(), dialogs.end(), nullptr), 0);
        EXPECT_FALSE(run.Reached("game-over")) << "auto-play ended before the close request";

        ASSERT_TRUE(Request(panel, c.message, c.wParam));
        Settle();
        EXPECT_TRUE(IsWindowVisible(panel));
        EXPECT_TRUE(IsWindowVisible(dialogs.back()));
        CloseDialogs(run.Program(), dialogs);
        Settle();
        EXPECT_TRUE(run.Program().IsRunning());
        EXPECT_TRUE(IsWindowVisible(panel));

        ASSERT_TRUE(Request(panel, c.message, c.wParam));
        const size_t pressesAtClose = run.Presses();
        EXPECT_EQ(run.Program().WaitForExit(), 0);
        Settle(1000);
        EXPECT_EQ(run.Presses(), pressesAtClose) << run.Log();
    }
}

// The play-time limit passes (its timer's message posted rather than waited for), then Program
// options is confirmed, which reloads "Always play again" (on): play still ends at the next
// game-over screen.
TEST(AutoPlayUnderDialogs, AnExpiredPlayTimeOutlivesTheOptionsOk)
{
    PlayingBesideThePage run;
    ASSERT_TRUE(run.Start(AutoPlayIni(true, 0), "turn-two"));
    PostMessageA(run.Panel(), WM_TIMER, PlayTimeTimer, 0);

    const std::vector<HWND> dialogs = OpenDialog(run.Program(), Dialog::ProgramOptions);
    ASSERT_NE(dialogs[0], nullptr);
    PostClick(dialogs[0], IDOK);
    ASSERT_TRUE(run.Program().WaitUntilGone(dialogs[0]));
    SendMessageA(run.Panel(), WM_NULL, 0, 0);
    ASSERT_NE(run.Folder().IniText().find("AlwaysPlayAgain:=1\r\n"), std::string::npos) << run.Folder().IniText();
    ASSERT_FALSE(run.Reached("game-over")) << "the game ended before the settings were reloaded";

    ASSERT_TRUE(WaitFor([&] { return run.Reached("game-over"); }, WholeGameMs)) << run.Log();
    EXPECT_TRUE(run.NoPressFor(3000)) << run.Log();
    EXPECT_FALSE(run.ReachedAfter("game-over", "start")) << run.Log();
    EXPECT_EQ(run.Program().Close(), 0);
}

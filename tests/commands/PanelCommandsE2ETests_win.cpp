// Vantrel.exe's menus, notification-area icon and About dialog, driven from outside: every
// command of the menu bar and of the icon's menu, against our stand-ins for the notification
// area, the browser and the support library.
#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "panel/WebAddresses.h"
#include "resources/resource.h"
#include "support/BugReportWindow_win.h"
#include "tests/commands/ProgramProcess_win.h"

namespace {

constexpr UINT TrayNotify = WM_USER + 25;
constexpr WPARAM TrayTimer = 103;
constexpr WPARAM TrayIconId = 1;
constexpr int MenuPoint[2] = {900, 700};

// Opens the icon's menu at MenuPoint and picks the entry `downs` arrow presses from the top.
void PickFromIconMenu(const ProgramProcess& program, int downs, RECT* menuRect = nullptr)
{
    SetCursorPos(MenuPoint[0], MenuPoint[1]);
    PostMessageA(program.Panel(), TrayNotify, TrayIconId, WM_RBUTTONDOWN);
    HWND menu = program.WaitForWindow("#32768", nullptr);
    ASSERT_NE(menu, nullptr);
    if (menuRect)
        GetWindowRect(menu, menuRect);
    for (int i = 0; i < downs; ++i)
        PostMessageA(program.Panel(), WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(program.Panel(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(program.WaitUntilGone(menu));
}

void Settle(HWND panel, DWORD ms = 400)
{
    WaitFor([] { return false; }, ms);
    SendMessageA(panel, WM_NULL, 0, 0);
}

// The commands that call the support library, in the order its log lists them.
constexpr UINT SupportCommands[] = {ID_REQUEST_FEATURE, ID_REFER_A_ZORVO, ID_INSTRUCTIONS, ID_WEBSITE, ID_BUG_REPORT};

constexpr char TrayOn[] = "[GENERAL]\r\nMinimizeToTray:=1\r\nAlwaysOnTop:=0\r\n";
constexpr char TrayOff[] = "[GENERAL]\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=0\r\n";

} // namespace

// Wine here has no window manager and does not minimise the panel; the icon's messages and menu
// are driven while the panel is shown.
TEST(TrayIcon, IconMessagesAndMenuWhileThePanelIsShown)
{
    TrayStandIn tray;
    ProgramFolder folder;
    folder.WriteIni(TrayOn);
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    tray.ComeFirst();

    // The tray timer and a new notification area add no icon while the panel is not minimised.
    PostMessageA(panel, WM_TIMER, TrayTimer, 0);
    PostMessageA(panel, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    // A single click, or a message about another icon, does nothing.
    PostMessageA(panel, TrayNotify, TrayIconId, WM_LBUTTONDOWN);
    PostMessageA(panel, TrayNotify, TrayIconId, WM_LBUTTONUP);
    PostMessageA(panel, TrayNotify, 2, WM_LBUTTONDBLCLK);
    Settle(panel);
    EXPECT_TRUE(tray.Requests().empty());
    EXPECT_TRUE(IsWindowVisible(panel));

    // "Options" from the icon's menu; while the dialog is open the menu's Options and Exit do
    // nothing.
    PickFromIconMenu(program, 2);
    HWND dialog = program.WaitForWindow("#32770", OptionsCaption);
    ASSERT_NE(dialog, nullptr);
    PostMessageA(panel, WM_COMMAND, ID_TRAY_OPTIONS, 0);
    PostMessageA(panel, WM_COMMAND, ID_TRAY_EXIT, 0);
    Settle(panel);
    EXPECT_TRUE(program.IsRunning());
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(program.WaitForWindow("#32770", OptionsCaption, 0), dialog);
    PostClick(dialog, IDCANCEL);
    EXPECT_TRUE(program.WaitUntilGone(dialog));
    SendMessageA(panel, WM_NULL, 0, 0);

    // "Restore", from the menu that opens up and to the left of the pointer, removes the icon.
    RECT menu = {};
    tray.ComeFirst();
    PickFromIconMenu(program, 1, &menu);
    EXPECT_NEAR(menu.right, MenuPoint[0], 2);
    EXPECT_LE(menu.bottom, MenuPoint[1] + 2);
    ASSERT_TRUE(tray.WaitForRequests(1));
    EXPECT_EQ(tray.Requests()[0].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_EQ(tray.Requests()[0].window, panel);
    EXPECT_EQ(tray.Requests()[0].iconId, 1u);

    // The double click removes it too.
    tray.ComeFirst();
    PostMessageA(panel, TrayNotify, TrayIconId, WM_LBUTTONDBLCLK);
    ASSERT_TRUE(tray.WaitForRequests(2));
    EXPECT_EQ(tray.Requests()[1].message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_TRUE(IsWindowVisible(panel));

    // "Exit" removes the icon and ends the program.
    tray.ComeFirst();
    PickFromIconMenu(program, 3);
    EXPECT_EQ(program.WaitForExit(), 0);
    ASSERT_GE(tray.Requests().size(), 3u);
    EXPECT_EQ(tray.Requests()[2].message, static_cast<DWORD>(NIM_DELETE));
}

TEST(TrayIcon, MinimiseWithTheTrayOffAddsNoIcon)
{
    TrayStandIn tray;
    ProgramFolder folder;
    folder.WriteIni(TrayOff);
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    tray.ComeFirst();
    SendMessageA(panel, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    Settle(panel, 600);
    EXPECT_TRUE(tray.Requests().empty());
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_EQ(program.Close(), 0);
}

TEST(MenuCommands, SupportCommandsCallTheLibraryByName)
{
    CallLog calls("VANTREL_SUPPORT_LOG");
    ProgramFolder folder;
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    for (UINT id : SupportCommands)
        program.Command(id);
    EXPECT_EQ(calls.WaitForLines(5),
              (std::vector<std::string>{"RequestAFeature", "ReferAZorvo", "HelpFile", "Forum", "BugReport hlpmenu 0"}));
    HWND report = program.WaitForWindow(BugReportWindowClass, BugReportWindowTitle);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(GetParent(report), nullptr);
    PostMessageA(report, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(program.WaitUntilGone(report));
    EXPECT_EQ(program.Close(), 0);
}

TEST(MenuCommands, WithoutTheSupportLibraryItsCommandsDoNothing)
{
    CallLog calls("VANTREL_SUPPORT_LOG");
    ProgramFolder folder(false);
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    for (UINT id : SupportCommands)
        program.Command(id);
    Settle(panel);
    EXPECT_TRUE(program.IsRunning());
    EXPECT_TRUE(calls.Lines().empty());
    EXPECT_EQ(program.WaitForWindow(BugReportWindowClass, BugReportWindowTitle, 0), nullptr);
    EXPECT_EQ(program.Close(), 0);
}

TEST(MenuCommands, GamePageOpensInTheBrowser)
{
    BrowserRecorder browser;
    ProgramFolder folder;
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    program.Command(ID_GAME_PAGE);
    EXPECT_EQ(browser.Opened().WaitForLines(1), std::vector<std::string>{GamePageUrl});
    EXPECT_EQ(program.Close(), 0);
}

TEST(MenuCommands, AboutShowsItsTextsAndOpensItsLinks)
{
    BrowserRecorder browser;
    ProgramFolder folder;
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    program.Command(ID_ABOUT);
    HWND about = program.WaitForWindow("#32770", AboutCaption);
    ASSERT_NE(about, nullptr);

    for (int id : {IDC_ABOUT_WARNING, IDC_ABOUT_TRADEMARK})
        EXPECT_GT(ControlText(about, id).size(), 20u) << id;
    EXPECT_NE(FindChildWithText(about, "Kelmar Zorvo 2.6 - Yarvix version"), nullptr);

    // The icon menu's Exit does nothing while the dialog is open.
    PostMessageA(panel, WM_COMMAND, ID_TRAY_EXIT, 0);
    Settle(panel);
    EXPECT_TRUE(program.IsRunning());

    // The handler reads the pointer's place when it runs: each click is handled before the
    // pointer moves on.
    auto clickAt = [&](POINT point) {
        SetCursorPos(point.x, point.y);
        SendMessageA(about, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageA(about, WM_LBUTTONUP, 0, 0);
    };
    size_t opened = 0;
    for (int id : {IDC_WEBSITE_LINK, IDC_CONTACT_LINK}) {
        RECT link = {};
        GetWindowRect(GetDlgItem(about, id), &link);
        clickAt({(link.left + link.right) / 2, (link.top + link.bottom) / 2});
        browser.Opened().WaitForLines(++opened);
    }
    EXPECT_EQ(browser.Opened().Lines(), (std::vector<std::string>{MakerWebSiteUrl, MakerContactUrl}));
    // A click beside the links opens nothing.
    RECT dialog = {};
    GetWindowRect(about, &dialog);
    clickAt({dialog.left + 20, dialog.bottom - 8});
    Settle(panel, 1000);
    EXPECT_EQ(browser.Opened().Lines().size(), 2u);

    PostClick(about, IDOK);
    EXPECT_TRUE(program.WaitUntilGone(about));
    SendMessageA(panel, WM_NULL, 0, 0);
    PostMessageA(panel, WM_COMMAND, ID_TRAY_EXIT, 0);
    EXPECT_EQ(program.WaitForExit(), 0);
}

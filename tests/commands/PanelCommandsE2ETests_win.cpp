// Vantrel.exe's menus, notification-area icon and About dialog, driven from outside: every
// command of the menu bar and of the icon's menu, against our stand-ins for the notification
// area, the browser and the support library.
#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "panel/WebAddresses.h"
#include "resources/resource.h"
#include "support/BugReportWindow_win.h"
#include "tests/support/ProgramProcess_win.h"
#include "tests/support/VirtualDesktop_win.h"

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

// Picks an entry of the panel's menu bar with the keyboard, as a user does: into the bar, across
// to the pop-up, down to the entry, Enter.
void PickFromMenuBar(const ProgramProcess& program, int popup, int downs)
{
    HWND panel = program.Panel();
    PostMessageA(panel, WM_SYSCOMMAND, SC_KEYMENU, 0);
    for (int i = 0; i < popup; ++i)
        PostMessageA(panel, WM_KEYDOWN, VK_RIGHT, 0);
    // Opens the pop-up on its first entry; separators are passed over.
    PostMessageA(panel, WM_KEYDOWN, VK_DOWN, 0);
    for (int i = 0; i < downs; ++i)
        PostMessageA(panel, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(panel, WM_KEYDOWN, VK_RETURN, 0);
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

// The system command's low four bits are the system's own: minimising with any of them set is
// still minimising.
void Minimise(HWND panel, WPARAM lowBits = 0) { PostMessageA(panel, WM_SYSCOMMAND, SC_MINIMIZE | lowBits, 0); }

// What the notification area was asked, request by request.
std::vector<DWORD> Messages(const TrayStandIn& tray)
{
    std::vector<DWORD> messages;
    for (const TrayRequest& request : tray.Requests())
        messages.push_back(request.message);
    return messages;
}

// The panel after minimising to the notification area: minimised and hidden.
bool HiddenInTheTray(HWND panel)
{
    return WaitFor([&] { return IsIconic(panel) && !IsWindowVisible(panel); });
}

bool ShownAndRestored(HWND panel)
{
    return WaitFor([&] { return !IsIconic(panel) && IsWindowVisible(panel); });
}

void BroadcastTaskbarCreated() { PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0); }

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

// On a virtual desktop of the test's own, where Wine minimises windows: minimise hides the
// panel behind its icon, a restarted shell gets the icon again, and the icon's double click and
// menu bring the panel back and remove it.
TEST(TrayMinimise, PanelHidesBehindTheIconUntilRestoredOrEnded)
{
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.IsUp());
    ASSERT_TRUE(desktop.Run([&] {
        TrayStandIn tray;
        ProgramFolder folder;
        folder.WriteIni(TrayOn);
        ProgramProcess program(folder, desktop.Name());
        HWND panel = program.Start();
        ASSERT_NE(panel, nullptr);
        tray.ComeFirst();

        Minimise(panel, 0x2);
        ASSERT_TRUE(tray.WaitForRequests(1));
        EXPECT_TRUE(HiddenInTheTray(panel));
        const TrayRequest& added = tray.Requests()[0];
        EXPECT_EQ(added.message, static_cast<DWORD>(NIM_ADD));
        EXPECT_EQ(added.window, panel);
        EXPECT_EQ(added.iconId, 1u);
        EXPECT_EQ(added.callbackMessage, TrayNotify);

        // The shell restarted: its new notification area gets the icon again.
        BroadcastTaskbarCreated();
        ASSERT_TRUE(tray.WaitForRequests(2));
        EXPECT_EQ(tray.Requests()[1].message, static_cast<DWORD>(NIM_ADD));
        EXPECT_FALSE(IsWindowVisible(panel));

        PostMessageA(panel, TrayNotify, TrayIconId, WM_LBUTTONDBLCLK);
        ASSERT_TRUE(tray.WaitForRequests(3));
        EXPECT_TRUE(ShownAndRestored(panel));

        Minimise(panel);
        ASSERT_TRUE(tray.WaitForRequests(4));
        EXPECT_TRUE(HiddenInTheTray(panel));
        PickFromIconMenu(program, 1);
        ASSERT_TRUE(tray.WaitForRequests(5));
        EXPECT_TRUE(ShownAndRestored(panel));

        // Options from the icon's menu leaves the panel in the tray.
        Minimise(panel, 0xF);
        ASSERT_TRUE(tray.WaitForRequests(6));
        EXPECT_TRUE(HiddenInTheTray(panel));
        PickFromIconMenu(program, 2);
        HWND dialog = program.WaitForWindow("#32770", OptionsCaption);
        ASSERT_NE(dialog, nullptr);
        PostClick(dialog, IDCANCEL);
        EXPECT_TRUE(program.WaitUntilGone(dialog));
        Settle(panel);
        EXPECT_FALSE(IsWindowVisible(panel));

        PickFromIconMenu(program, 3);
        EXPECT_EQ(program.WaitForExit(), 0);
        ASSERT_TRUE(tray.WaitForRequests(7));
        EXPECT_EQ(Messages(tray),
                  (std::vector<DWORD>{NIM_ADD, NIM_ADD, NIM_DELETE, NIM_ADD, NIM_DELETE, NIM_ADD, NIM_DELETE}));
        for (const TrayRequest& request : tray.Requests())
            EXPECT_EQ(request.window, panel);
    }));
}

// The panel is hidden only behind an icon that was added, and only while it is still minimised
// when the delay is over; otherwise it stays on the taskbar where the user can find it.
TEST(TrayMinimise, PanelStaysShownWithoutAnIcon)
{
    struct Case {
        const char* what;
        const char* ini;
        VirtualDesktop::Kind desktop;
        bool trayAccepts;
        bool restoreAtOnce;
        std::vector<DWORD> requests;
    } cases[] = {
        {"no notification area at all", TrayOn, VirtualDesktop::Hidden, false, false, {}},
        {"the notification area refuses the icon", TrayOn, VirtualDesktop::Shown, false, false, {NIM_ADD}},
        {"minimising to the tray is off", TrayOff, VirtualDesktop::Shown, true, false, {}},
        {"restored within the delay", TrayOn, VirtualDesktop::Shown, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualDesktop desktop(c.desktop);
        ASSERT_TRUE(desktop.IsUp());
        ASSERT_TRUE(desktop.Run([&] {
            std::unique_ptr<TrayStandIn> tray;
            if (c.desktop == VirtualDesktop::Shown)
                tray = std::make_unique<TrayStandIn>(c.trayAccepts);
            else
                ASSERT_EQ(FindWindowA("Shell_TrayWnd", nullptr), nullptr);
            ProgramFolder folder;
            folder.WriteIni(c.ini);
            ProgramProcess program(folder, desktop.Name());
            HWND panel = program.Start();
            ASSERT_NE(panel, nullptr);
            if (tray)
                tray->ComeFirst();

            // Both are posted, so the restore is handled before the delay's timer can be.
            Minimise(panel);
            if (c.restoreAtOnce)
                PostMessageA(panel, WM_SYSCOMMAND, SC_RESTORE, 0);
            Settle(panel, 800);
            EXPECT_EQ(IsIconic(panel) != FALSE, !c.restoreAtOnce);
            EXPECT_TRUE(IsWindowVisible(panel));
            // A restarted shell adds no icon for a panel that is shown.
            BroadcastTaskbarCreated();
            Settle(panel);
            if (tray)
                EXPECT_EQ(Messages(*tray), c.requests);
            EXPECT_TRUE(IsWindowVisible(panel));
            EXPECT_EQ(program.Close(), 0);
        }));
    }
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

// While one of our modal dialogs is open, the icon menu's Options would open a second dialog and
// its Exit would end the program under the first: both do nothing until the dialog is closed.
TEST(TrayIcon, OptionsAndExitWaitForAnOpenDialog)
{
    struct Case {
        UINT command;
        const char* caption;
    } cases[] = {{ID_PROGRAM_OPTIONS, OptionsCaption}, {ID_ABOUT, AboutCaption}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ProgramFolder folder;
        folder.WriteIni(TrayOn);
        ProgramProcess program(folder);
        HWND panel = program.Start();
        ASSERT_NE(panel, nullptr);
        program.Command(c.command);
        HWND dialog = program.WaitForWindow("#32770", c.caption);
        ASSERT_NE(dialog, nullptr);

        PickFromIconMenu(program, 2);
        PickFromIconMenu(program, 3);
        Settle(panel);
        EXPECT_TRUE(program.IsRunning());
        // The panel is a dialog window too.
        std::vector<HWND> dialogs = program.Windows("#32770", nullptr);
        dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), panel), dialogs.end());
        EXPECT_EQ(dialogs, std::vector<HWND>{dialog});

        PostClick(dialog, c.command == ID_ABOUT ? IDOK : IDCANCEL);
        EXPECT_TRUE(program.WaitUntilGone(dialog));
        PickFromIconMenu(program, 3);
        EXPECT_EQ(program.WaitForExit(), 0);
    }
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

// Each entry of the menu bar, picked from the menu itself, does what its command does.
TEST(MenuCommands, EveryEntryOfTheMenuBarDoesItsCommand)
{
    struct Entry {
        const char* name;
        int popup;
        int downs;
        const char* dialog;      // the caption of the dialog it opens
        const char* supportCall; // the support library's call it makes
        const char* page;        // the address it hands the browser
    } entries[] = {
        {"Program options", 0, 0, OptionsCaption, nullptr, nullptr},
        {"Request a feature", 0, 1, nullptr, "RequestAFeature", nullptr},
        {"Brelloc", 1, 0, nullptr, nullptr, GamePageUrl},
        {"About Kelmar Zorvo", 2, 0, AboutCaption, nullptr, nullptr},
        {"Website", 2, 1, nullptr, "Forum", nullptr},
        {"Instructions", 2, 2, nullptr, "HelpFile", nullptr},
        {"Submit a bug report", 2, 3, nullptr, "BugReport hlpmenu 0", nullptr},
    };
    CallLog calls("VANTREL_SUPPORT_LOG");
    BrowserRecorder browser;
    ProgramFolder folder;
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    size_t callCount = 0;
    size_t pageCount = 0;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        PickFromMenuBar(program, e.popup, e.downs);
        if (e.dialog) {
            HWND dialog = program.WaitForWindow("#32770", e.dialog);
            ASSERT_NE(dialog, nullptr);
            PostClick(dialog, e.dialog == AboutCaption ? IDOK : IDCANCEL);
            EXPECT_TRUE(program.WaitUntilGone(dialog));
        }
        if (e.supportCall) {
            const std::vector<std::string> lines = calls.WaitForLines(++callCount);
            ASSERT_EQ(lines.size(), callCount);
            EXPECT_EQ(lines.back(), e.supportCall);
        }
        if (e.page) {
            const std::vector<std::string> lines = browser.Opened().WaitForLines(++pageCount);
            ASSERT_EQ(lines.size(), pageCount);
            EXPECT_EQ(lines.back(), e.page);
        }
        Settle(panel);
    }
    // Nothing more than each entry's own effect.
    EXPECT_EQ(calls.Lines().size(), callCount);
    EXPECT_EQ(browser.Opened().Lines().size(), pageCount);
    HWND report = program.WaitForWindow(BugReportWindowClass, BugReportWindowTitle);
    ASSERT_NE(report, nullptr);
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

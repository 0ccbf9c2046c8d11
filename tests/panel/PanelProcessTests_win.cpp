// Vantrel.exe as its own process: how it ends, what Enter does beside the test game page, and its
// sizes at the display's DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "resources/resource.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/e2e/PanelStatus_win.h"
#include "tests/support/ProgramProcess_win.h"

namespace {

TEST(ControlPanelProcess, EndsWithCodeZeroByCloseEscAndTheTrayExit)
{
    struct Case {
        const char* way;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"close", WM_CLOSE, 0},
        {"Esc", WM_KEYDOWN, VK_ESCAPE},
        {"tray Exit", WM_COMMAND, ID_TRAY_EXIT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ProgramFolder folder;
        ProgramProcess program(folder);
        HWND panel = program.Start();
        ASSERT_NE(panel, nullptr);
        PostMessageA(panel, c.message, c.wParam, 0);
        EXPECT_EQ(program.WaitForExit(), 0);
        EXPECT_FALSE(IsWindow(panel));
    }
}

// The hint display as the screen shows it.
PagePixels DisplayPicture(HWND panel)
{
    RECT display{};
    GetWindowRect(GetDlgItem(panel, IDC_DISPLAY), &display);
    PagePixels picture;
    CaptureScreenRect(display, picture);
    return picture;
}

// Whether the display shows anything but `before` within the time: a hint's marker stays only
// until the display's next paint, so it is looked for without a pause.
bool DisplayChangesWithin(HWND panel, const PagePixels& before, DWORD ms)
{
    const DWORD start = GetTickCount();
    do {
        if (DisplayPicture(panel).bytes != before.bytes)
            return true;
    } while (GetTickCount() - start < ms);
    return false;
}

// With the game located, Show Hint would mark New Game on the display and Play Hint would click
// it: Enter does neither, and the panel stays open.
TEST(ControlPanelProcess, EnterLeavesThePanelOpen)
{
    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", WindowsPath(GAMEPAGE_SCENARIO), "--scene", "start", "--pos", "720,20"}))
        << page.Error();
    ProgramFolder folder;
    folder.WriteIni("[GENERAL]\r\nAlwaysHint:=0\r\nAlwaysOnTop:=0\r\nMinimizeToTray:=0\r\n");
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    // The program reads the page once it has reset its zoom, which it does once the page is in front.
    ASSERT_TRUE(WaitFor(
        [&] {
            SetForegroundWindow(page.Frame());
            return PanelStatusShows(panel, "Monitoring game...");
        },
        30000));
    Sleep(1000);
    const PagePixels monitoring = DisplayPicture(panel);

    PostMessageA(panel, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageA(panel, WM_NULL, 0, 0);
    EXPECT_FALSE(DisplayChangesWithin(panel, monitoring, 1500));
    EXPECT_EQ(page.LogLinesStarting("press "), 0u);
    EXPECT_TRUE(IsWindowVisible(panel));

    // What Show Hint does here.
    PostMessageA(panel, WM_COMMAND, MAKEWPARAM(IDC_SHOW_HINT, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(panel, IDC_SHOW_HINT)));
    EXPECT_TRUE(DisplayChangesWithin(panel, monitoring, 1500));
    EXPECT_EQ(program.Close(), 0);
}

// The display's DPI of the test prefix, for the programs started while it is set.
class PrefixDpi {
public:
    explicit PrefixDpi(DWORD dpi) { Set(dpi); }
    ~PrefixDpi() { Set(96); }

private:
    static void Set(DWORD dpi)
    {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) == ERROR_SUCCESS) {
            RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
            RegCloseKey(key);
        }
    }
};

SIZE WindowSize(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

TEST(ControlPanelProcess, AboveNinetySixDpiThePanelAndTheDisplayGrow)
{
    struct Case {
        DWORD dpi;
        LONG panelWidth, panelHeight; // 0: the template's size
        LONG displayWidth, displayHeight;
    } cases[] = {{96, 0, 0, 0, 0}, {120, 233, 387, 220, 180}, {144, 233, 396, 220, 180}};
    SIZE templatePanel = {};
    SIZE templateDisplay = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        PrefixDpi dpi(c.dpi);
        ProgramFolder folder;
        ProgramProcess program(folder);
        HWND panel = program.Start();
        ASSERT_NE(panel, nullptr);
        const SIZE panelSize = WindowSize(panel);
        const SIZE displaySize = WindowSize(GetDlgItem(panel, 1009));
        if (c.panelWidth == 0) {
            templatePanel = panelSize;
            templateDisplay = displaySize;
            // The template's sizes: the display keeps its 141 x 109 of the panel's 151 x 202
            // dialog units.
            RECT client;
            GetClientRect(panel, &client);
            EXPECT_NEAR(displaySize.cx, client.right * 141.0 / 151, 1.5);
            EXPECT_NEAR(displaySize.cy, client.bottom * 109.0 / 202, 1.5);
        } else {
            EXPECT_EQ(panelSize.cx, c.panelWidth);
            EXPECT_EQ(panelSize.cy, c.panelHeight);
            EXPECT_EQ(displaySize.cx, c.displayWidth);
            EXPECT_EQ(displaySize.cy, c.displayHeight);
        }
        PostMessageA(panel, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(), 0);
    }
    EXPECT_NE(templateDisplay.cx, 0);
    EXPECT_NE(templatePanel.cy, 0);
}

} // namespace

// The support library's bug report window pauses the panel's monitor cycle: while it is open the
// panel keeps what it showed though the game page changes scene, and the panel reads the page
// again once the window is gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "game/RegionIndex.h"
#include "resources/resource.h"
#include "screen/LocationFacts.h"
#include "screen/RegionTable.h"
#include "support/BugReportWindow_win.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/support/ProgramProcess_win.h"

namespace {

constexpr char Ini[] = "[GENERAL]\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=0\r\nAlwaysHint:=0\r\n";
// The scripted game's anchor, as a page point.
constexpr PixelPoint Anchor{140, 220};
// A few monitor cycles.
constexpr DWORD CyclesMs = 2000;

// The panel's client area as shown on the screen: its status line and its display.
PagePixels PanelPicture(HWND panel)
{
    RECT client = {};
    GetClientRect(panel, &client);
    MapWindowPoints(panel, nullptr, reinterpret_cast<POINT*>(&client), 2);
    PagePixels picture;
    CaptureScreenRect(client, picture);
    return picture;
}

bool Same(const PagePixels& a, const PagePixels& b)
{
    return a.width == b.width && a.height == b.height && a.bytes == b.bytes;
}

// Waits until two pictures a monitor cycle apart are the same; the picture then.
PagePixels SettledPanelPicture(HWND panel)
{
    PagePixels before = PanelPicture(panel);
    for (int tries = 0; tries < 20; ++tries) {
        WaitFor([] { return false; }, 700);
        PagePixels now = PanelPicture(panel);
        if (Same(now, before))
            return now;
        before = now;
    }
    return before;
}

} // namespace

TEST(BugReportWindow, PausesTheMonitorCycleWhileItIsOpen)
{
    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", WindowsPath(GAMEPAGE_SCENARIO), "--scene", "turn", "--pos", "720,20"}))
        << page.Error();
    ProgramFolder folder;
    folder.WriteIni(Ini);
    ProgramProcess program(folder);
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    // The program reads the page only once it has reset the page's zoom, which it does once the
    // page is in front.
    const PagePixels unread = PanelPicture(panel);
    ASSERT_TRUE(page.KeepInFrontUntilZoomReset());
    ASSERT_TRUE(WaitFor([&] { return !Same(PanelPicture(panel), unread); }));
    const PagePixels reading = SettledPanelPicture(panel);

    program.Command(ID_BUG_REPORT);
    HWND report = program.WaitForWindow(BugReportWindowClass, BugReportWindowTitle);
    ASSERT_NE(report, nullptr);
    // Below the panel, off the page and the panel, which the test looks at.
    RECT panelRect = {};
    GetWindowRect(panel, &panelRect);
    SetWindowPos(report, nullptr, panelRect.left, panelRect.bottom + 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The turn button: the page rolls the dice and then shows a card, without the panels of
    // the turn.
    RECT pageRect = page.ChildRect(page.FindChild(ChromePageClass));
    const PixelRect button = RegionRectAt(RegionTurnButton, Anchor.x, Anchor.y);
    ClickScreenPoint(
        {pageRect.left + (button.left + button.right) / 2, pageRect.top + (button.top + button.bottom) / 2});
    ASSERT_TRUE(page.WaitForLogLine("scene rolling -> card"));
    WaitFor([] { return false; }, CyclesMs);
    EXPECT_TRUE(Same(PanelPicture(panel), reading)) << "the panel read the page under the bug report window";

    PostMessageA(report, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(program.WaitUntilGone(report));
    EXPECT_TRUE(WaitFor([&] { return !Same(PanelPicture(panel), reading); }, CyclesMs * 3))
        << "the monitor cycle did not resume";
    EXPECT_EQ(program.Close(), 0);
}

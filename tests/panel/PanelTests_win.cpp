// The control panel in this process: skin, faces, texts, Expand/Collapse, the hint display, the
// paint paths' handles and the ways the panel ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "game/EnginePoint.h"
#include "panel/PlayTimers.h"
#include "resources/resource.h"
#include "screen/CapturePictures_win.h"
#include "settings/OptionSet.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/panel/PanelHarness_win.h"
#include "tests/support/FreeGdiHandles_win.h"

namespace {

RECT ChildRectInClient(HWND parent, int id)
{
    RECT rect;
    GetWindowRect(GetDlgItem(parent, id), &rect);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool Inside(const RECT& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Pixels of the client area that differ from the skin, outside the given rectangles.
int SkinDifferences(const PagePixels& shown, const PagePixels& skin, int skinY, const std::vector<RECT>& skip)
{
    int differing = 0;
    for (int y = 0; y < shown.height && y + skinY < skin.height; ++y) {
        for (int x = 0; x < shown.width && x < skin.width; ++x) {
            bool skipped = false;
            for (const RECT& rect : skip)
                skipped = skipped || Inside(rect, x, y);
            if (!skipped)
                differing += shown.ColourAt(x, y) != skin.ColourAt(x, y + skinY);
        }
    }
    return differing;
}

std::vector<RECT> ControlRects(HWND panel)
{
    std::vector<RECT> rects;
    for (int id : {IDC_AUTOPLAY, IDC_SHOW_HINT, IDC_PLAY_HINT, IDC_EXPAND, IDC_DISPLAY})
        rects.push_back(ChildRectInClient(panel, id));
    return rects;
}

TEST(ControlPanel, TheSkinFillsTheClientAreaAndTheTextsLandInTheirSlots)
{
    ScriptedPanel panel([](ScriptedPanel& p) {
        RepaintNow(p.m_hWnd);
        const PagePixels shown = ClientPixels(p.m_hWnd);
        const PagePixels skin = ResourcePixels(IDB_SKIN);
        ASSERT_EQ(skin.width, 227);
        ASSERT_EQ(skin.height, 328);
        EXPECT_GE(shown.width, 220);
        EXPECT_GE(shown.height, 320);

        std::vector<RECT> skip = ControlRects(p.m_hWnd);
        for (int slot = 2; slot <= 4; ++slot)
            skip.push_back(p.m_textRect[slot]);
        EXPECT_EQ(SkinDifferences(shown, skin, 0, skip), 0);

        EXPECT_STREQ(p.m_text[2], "Games: 0");
        EXPECT_STREQ(p.m_text[3], "HiScore: 0");
        EXPECT_STREQ(p.m_text[4], "Tokens: 0");
        const PixelRect games = TextSlotRect(2, shown.width, shown.height);
        EXPECT_EQ(p.m_textRect[2].left, games.left);
        EXPECT_EQ(p.m_textRect[2].bottom, games.bottom);
        // Something is written in the games slot; the elapsed-time slot, never set, shows the skin.
        EXPECT_GT(SkinDifferences(shown, skin, 0, {}) - SkinDifferences(shown, skin, 0, {p.m_textRect[2]}), 0);
        EXPECT_EQ(SkinDifferences(shown, skin, 0, {}) - SkinDifferences(shown, skin, 0, {p.m_textRect[1]}), 0);
        p.EndDialog(IDOK);
    });
    EXPECT_EQ(panel.DoModal(), IDOK);
}

int PixelsOfColour(const PagePixels& shown, COLORREF colour)
{
    int count = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            count += shown.ColourAt(x, y) == colour;
    return count;
}

// Fills the window's client area, as another window would have left the screen there.
void PaintOver(HWND window, COLORREF colour)
{
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

// Another dialog font makes the panel and its display larger than the skin: each paint covers
// the part beyond the skin too, in the skin's edge colour, expanded and collapsed.
TEST(ControlPanel, EachPaintCoversAnAreaLargerThanTheSkin)
{
    ScriptedPanel panel([](ScriptedPanel& p) {
        constexpr COLORREF LeftOver = RGB(255, 0, 255);
        const PagePixels skin = ResourcePixels(IDB_SKIN);
        const COLORREF edge = skin.ColourAt(skin.width - 1, skin.height - 1);
        RECT window;
        RECT client;
        p.GetWindowRect(&window);
        p.GetClientRect(&client);
        SetWindowPos(p.m_hWnd, nullptr, 0, 0, window.right - window.left + skin.width + 40 - client.right,
                     window.bottom - window.top + skin.height + 30 - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
        // The display reaches 20 pixels past the skin's right edge.
        HWND display = p.GetDlgItem(IDC_DISPLAY);
        MoveWindow(display, 8, 11, skin.width - 8 + 20, 180, TRUE);
        for (const bool expanded : {true, false}) {
            SCOPED_TRACE(expanded ? "expanded" : "collapsed");
            if (!expanded) {
                SendMessageA(p.GetDlgItem(IDC_EXPAND), BM_CLICK, 0, 0);
                PumpFor(50);
            }
            p.GetClientRect(&client);
            EXPECT_EQ(client.right, skin.width + 40);
            EXPECT_EQ(client.bottom, skin.height + 30 - (expanded ? 0 : CollapseHeight));
            PaintOver(p.m_hWnd, LeftOver);
            PaintOver(display, LeftOver);
            RepaintNow(p.m_hWnd);
            const PagePixels shown = ClientPixels(p.m_hWnd);
            EXPECT_EQ(PixelsOfColour(shown, LeftOver), 0);
            EXPECT_EQ(shown.ColourAt(shown.width - 1, shown.height - 1), edge);
            EXPECT_EQ(shown.ColourAt(skin.width - 1, 0), skin.ColourAt(skin.width - 1, expanded ? 0 : CollapseHeight));
            if (expanded) {
                const PagePixels inDisplay = ClientPixels(display);
                EXPECT_EQ(inDisplay.ColourAt(inDisplay.width - 1, 0), edge);
                EXPECT_EQ(inDisplay.ColourAt(0, 0), skin.ColourAt(8, 11));
            }
        }
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

struct Faces {
    int id;
    UINT normal, hover, pressed, disabled;
};

int FaceDifferences(HWND button, UINT face)
{
    RepaintNow(button);
    return DifferingPixels(ClientPixels(button), 0, 0, ResourcePixels(face));
}

TEST(ControlPanel, EachButtonShowsItsFacesOnHoverPressAndDisable)
{
    ScriptedPanel panel([](ScriptedPanel& p) {
        const Faces faces[] = {
            {IDC_AUTOPLAY, IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED, IDB_AUTOPLAY_DISABLED},
            {IDC_PLAY_HINT, IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED, IDB_PLAY_HINT_DISABLED},
            {IDC_SHOW_HINT, IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED, IDB_SHOW_HINT_DISABLED},
            {IDC_EXPAND, IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED, IDB_COLLAPSE_DISABLED},
        };
        SetForegroundWindow(p.m_hWnd);
        PumpFor(50);
        for (const Faces& f : faces) {
            SCOPED_TRACE(f.id);
            HWND button = p.GetDlgItem(f.id);
            RECT rect;
            GetClientRect(button, &rect);
            EXPECT_EQ(rect.right, 90);
            EXPECT_EQ(rect.bottom, 28);
            // Owner-drawn in place of the template's type, out of the tab order.
            const LONG style = GetWindowLongA(button, GWL_STYLE);
            EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
            EXPECT_EQ(style & WS_TABSTOP, 0);
            EXPECT_EQ(FaceDifferences(button, f.normal), 0);

            SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
            EXPECT_EQ(GetCapture(), button);
            EXPECT_EQ(FaceDifferences(button, f.hover), 0);
            SendMessageA(button, BM_SETSTATE, TRUE, 0);
            EXPECT_EQ(FaceDifferences(button, f.pressed), 0);
            SendMessageA(button, BM_SETSTATE, FALSE, 0);
            // The pointer leaves: the hover face goes and the capture is given back.
            SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(700, 10)); // over the bare desktop
            EXPECT_NE(GetCapture(), button);
            EXPECT_EQ(FaceDifferences(button, f.normal), 0);
            EnableWindow(button, FALSE);
            EXPECT_EQ(FaceDifferences(button, f.disabled), 0);
            EnableWindow(button, TRUE);
        }
        // The hand cursor over a button.
        HWND showHint = p.GetDlgItem(IDC_SHOW_HINT);
        ASSERT_NE(p.m_btnShowHint.m_hCursor, nullptr);
        EXPECT_TRUE(SendMessageA(showHint, WM_SETCURSOR, reinterpret_cast<WPARAM>(showHint),
                                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(GetCursor(), p.m_btnShowHint.m_hCursor);

        // The auto-play look: STOP faces, Show Hint and Play Hint disabled; and back.
        p.SetAutoPlayLook(true);
        EXPECT_EQ(FaceDifferences(p.GetDlgItem(IDC_AUTOPLAY), IDB_STOP_NORMAL), 0);
        EXPECT_FALSE(IsWindowEnabled(showHint));
        EXPECT_FALSE(IsWindowEnabled(p.GetDlgItem(IDC_PLAY_HINT)));
        p.SetAutoPlayLook(false);
        EXPECT_EQ(FaceDifferences(p.GetDlgItem(IDC_AUTOPLAY), IDB_AUTOPLAY_NORMAL), 0);
        EXPECT_TRUE(IsWindowEnabled(showHint));
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

TEST(ControlPanel, ExpandCollapseFoldsAndUnfoldsTheUpperPart)
{
    ScriptedPanel panel([](ScriptedPanel& p) {
        RECT before;
        p.GetWindowRect(&before);
        const RECT showHintBefore = ChildRectInClient(p.m_hWnd, IDC_SHOW_HINT);
        SendMessageA(p.GetDlgItem(IDC_EXPAND), BM_CLICK, 0, 0);
        PumpFor(50);

        RECT collapsed;
        p.GetWindowRect(&collapsed);
        EXPECT_EQ(collapsed.bottom - collapsed.top, before.bottom - before.top - 232);
        EXPECT_EQ(collapsed.right - collapsed.left, before.right - before.left);
        EXPECT_EQ(p.m_expanded, 0);
        EXPECT_FALSE(IsWindowVisible(p.GetDlgItem(IDC_DISPLAY)));
        EXPECT_FALSE(IsWindowEnabled(p.GetDlgItem(IDC_SHOW_HINT)));
        EXPECT_EQ(ChildRectInClient(p.m_hWnd, IDC_SHOW_HINT).top, showHintBefore.top - 232);
        char text[32] = "";
        GetWindowTextA(p.GetDlgItem(IDC_EXPAND), text, sizeof(text));
        EXPECT_STREQ(text, "Expand");
        EXPECT_EQ(FaceDifferences(p.GetDlgItem(IDC_EXPAND), IDB_EXPAND_NORMAL), 0);
        // The skin is painted from row 232: the button panel and the bottom strip look as before.
        RepaintNow(p.m_hWnd);
        std::vector<RECT> skip = ControlRects(p.m_hWnd);
        skip.push_back(p.m_textRect[0]);
        skip.push_back(p.m_textRect[1]);
        EXPECT_EQ(SkinDifferences(ClientPixels(p.m_hWnd), ResourcePixels(IDB_SKIN), 232, skip), 0);

        SendMessageA(p.GetDlgItem(IDC_EXPAND), BM_CLICK, 0, 0);
        PumpFor(50);
        RECT expanded;
        p.GetWindowRect(&expanded);
        EXPECT_EQ(expanded.bottom - expanded.top, before.bottom - before.top);
        EXPECT_EQ(p.m_expanded, 1);
        EXPECT_TRUE(IsWindowVisible(p.GetDlgItem(IDC_DISPLAY)));
        EXPECT_TRUE(IsWindowEnabled(p.GetDlgItem(IDC_SHOW_HINT)));
        GetWindowTextA(p.GetDlgItem(IDC_EXPAND), text, sizeof(text));
        EXPECT_STREQ(text, "Collapse");
        EXPECT_EQ(FaceDifferences(p.GetDlgItem(IDC_EXPAND), IDB_COLLAPSE_NORMAL), 0);
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

// The display's pixels where the marker's own (non-white) pixels are, counted when equal to it.
int MarkerPixelsShown(const PagePixels& display, int x, int y)
{
    const PagePixels marker = ResourcePixels(IDB_HINT_MARKER);
    int shown = 0;
    for (int my = 0; my < marker.height; ++my)
        for (int mx = 0; mx < marker.width; ++mx)
            if (marker.ColourAt(mx, my) != 0xFFFFFF)
                shown += display.ColourAt(x + mx, y + my) == marker.ColourAt(mx, my);
    return shown;
}

TEST(ControlPanel, TheDisplayDrawsTheMiniatureAndABlinkingMarkerAtTheEnginePoint)
{
    const bool alwaysHint = g_alwaysHint;
    ScriptedPanel panel([](ScriptedPanel& p) {
        // A miniature of 100 x 80 in one colour.
        constexpr COLORREF Blue = RGB(10, 120, 200);
        HDC screen = GetDC(nullptr);
        HBITMAP capture = CreateCompatibleBitmap(screen, 100, 80);
        HDC memory = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(memory, capture);
        HBRUSH brush = CreateSolidBrush(Blue);
        RECT all{0, 0, 100, 80};
        FillRect(memory, &all, brush);
        DeleteObject(brush);
        SelectObject(memory, old);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        g_captureBitmap.Attach(capture);
        g_captureRect = {0, 0, 99, 79};
        g_enginePoint.store({30, 40});
        g_alwaysHint = true;

        CString state('.', 60);
        state.SetAt(53, 'X');
        p.m_display.SetState(state);
        p.m_display.SetHint({59});
        EXPECT_EQ(p.m_display.m_hint.x, 31);
        EXPECT_EQ(p.m_display.m_hint.y, 46);

        HWND display = p.m_display.m_hWnd;
        const int markerPixels = MarkerPixelsShown(ResourcePixels(IDB_HINT_MARKER), 0, 0);
        const PagePixels skin = ResourcePixels(IDB_SKIN);
        for (int paint = 1; paint <= 4; ++paint) {
            SCOPED_TRACE(paint);
            RepaintNow(display);
            const PagePixels shown = ClientPixels(display);
            EXPECT_EQ(shown.ColourAt(0, 0), skin.ColourAt(8, 11));
            EXPECT_EQ(shown.ColourAt(1, 6), Blue);
            EXPECT_EQ(shown.ColourAt(100, 85), Blue);
            EXPECT_NE(shown.ColourAt(101, 86), Blue);
            // Drawn on paints 1 and 3, centred one pixel up and left of the point.
            EXPECT_EQ(MarkerPixelsShown(shown, 19, 34), paint % 2 ? markerPixels : 0);
        }
        p.m_display.SetHint({});
        g_captureBitmap.DeleteObject();
        g_captureRect = {};
        p.EndDialog(IDOK);
    });
    panel.DoModal();
    g_alwaysHint = alwaysHint;
}

TEST(ControlPanel, ThousandsOfRepaintsGiveBackEveryHandle)
{
    ScriptedPanel panel([](ScriptedPanel& p) {
        CString state('.', 60);
        state.SetAt(36, 'X');
        p.m_display.SetState(state);
        RepaintNow(p.m_hWnd); // the first paint makes the text font, kept for the panel's life
        const int before = FreeGdiHandles();
        ASSERT_LT(before, FreeGdiHandlesCap);
        for (int round = 0; round < 2000; ++round) {
            p.m_display.SetHint({36});
            if (round % 100 == 0)
                p.SetAutoPlayLook(round % 200 == 0);
            RedrawWindow(p.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
        p.SetAutoPlayLook(false);
        RepaintNow(p.m_hWnd);
        EXPECT_EQ(FreeGdiHandles(), before);
        // The last paint still shows the skin: nothing was left selected in a dead context.
        const PagePixels shown = ClientPixels(p.m_hWnd);
        EXPECT_EQ(shown.ColourAt(2, 2), ResourcePixels(IDB_SKIN).ColourAt(2, 2));
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

// The size of the notification-area record that Shell_NotifyIcon is given: the platform's figure
// for the full record of this build's layout, which the shell checks the size field against.
#if defined(_WIN64)
constexpr DWORD PlatformTrayRecordSize = 528;
#else
constexpr DWORD PlatformTrayRecordSize = 508;
#endif

TEST(ControlPanel, TheTrayRecordIsFilledWithThePlatformsSizeForThisBuild)
{
    ScriptedPanel panel([](ScriptedPanel& p) {
        EXPECT_EQ(g_trayIconData.cbSize, PlatformTrayRecordSize);
        EXPECT_EQ(g_trayIconData.hWnd, p.m_hWnd);
        EXPECT_EQ(g_trayIconData.uID, 1u);
        EXPECT_EQ(g_trayIconData.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
        EXPECT_EQ(g_trayIconData.uCallbackMessage, static_cast<UINT>(WM_USER + 25));
        EXPECT_STREQ(g_trayIconData.szTip, "Kelmar Zorvo");
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

// With the game located, Show Hint would mark New Game on the display and Play Hint would click
// it: Enter does neither. Esc ends the panel, once the engine's worker is done.
TEST(ControlPanel, EnterDoesNothingAndEscClosesAfterTheWorker)
{
    GamePageProcess page;
    ASSERT_TRUE(page.Start({"--scenario", WindowsPath(GAMEPAGE_SCENARIO), "--scene", "start", "--pos", "300,20"}))
        << page.Error();
    bool stillOpen = false;
    std::thread worker;
    DWORD escAt = 0;
    ScriptedPanel panel([&](ScriptedPanel& p) {
        if (p.Stage() == 0) {
            SetForegroundWindow(page.Frame());
            if (!PumpUntil([&] { return p.m_gameScreen.Locate(); }, 10000)) {
                ADD_FAILURE() << "the game was not found";
                p.EndDialog(IDCANCEL);
                return;
            }
            p.PostMessage(WM_KEYDOWN, VK_RETURN, 0);
            p.NextStage();
        } else if (p.Stage() == 1) {
            // Long enough for a first auto-play step.
            PumpFor(3 * FirstAutoPlayDelayMs);
            stillOpen = IsWindowVisible(p.m_hWnd) != FALSE;
            EXPECT_EQ(p.m_display.m_hint.x, NoHintPoint.x);
            EXPECT_EQ(page.LogLinesStarting("press "), 0u);
            // What Show Hint does here.
            p.OnShowHint();
            EXPECT_NE(p.m_display.m_hint.x, NoHintPoint.x);
            p.NextStage();
        } else {
            // A worker that runs for another 500 ms: the panel ends only after it.
            g_workerBusy.store(true);
            worker = std::thread([] {
                Sleep(500);
                g_workerBusy.store(false, std::memory_order_release);
            });
            escAt = GetTickCount();
            p.PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        }
    });
    EXPECT_EQ(panel.DoModal(), IDCANCEL);
    const DWORD ended = GetTickCount() - escAt;
    if (worker.joinable())
        worker.join();
    EXPECT_TRUE(stillOpen);
    EXPECT_GE(ended, 400u);
    EXPECT_FALSE(g_workerBusy.load());
}

} // namespace

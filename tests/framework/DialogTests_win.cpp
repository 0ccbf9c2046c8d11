#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/CControls_win.h"
#include "framework/CDC_win.h"
#include "framework/CDialog_win.h"
#include "framework/CWinApp_win.h"
#include "tests/framework/FrameworkTestResources.h"

namespace {

constexpr UINT WM_STEP = WM_APP + 1;

class CountingStatic : public CStatic {
public:
    int paints = 0;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (message == WM_PAINT)
            ++paints; // and the control paints itself: the message goes on unhandled
        return CStatic::OnMessage(message, wParam, lParam, result);
    }
};

class DrawnButton : public CButton {
public:
    int draws = 0;

protected:
    void DrawItem(DRAWITEMSTRUCT* item) override
    {
        ++draws;
        FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
};

// A dialog that records what reaches it and walks through a script of steps posted to itself.
class EventsDialog : public CDialog {
public:
    EventsDialog() : CDialog(IDD_EVENTS) {}

    std::vector<std::string> events;
    CButton press;
    CountingStatic black;
    DrawnButton drawn;
    HWND boundAtInit = nullptr;
    COLORREF blackPixel = CLR_INVALID;
    // What the last step does: end with this code, or press OK, or close.
    enum class Ending { Code, Ok, Close, AppExit } ending = Ending::Ok;
    int code = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        events.push_back(exchange->m_bSaveAndValidate ? "exchange save" : "exchange load");
        DDX_Control(exchange, {{IDC_PRESS, press}, {IDC_BLACK, black}, {IDC_OWNER_DRAWN, drawn}});
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        events.push_back("init");
        boundAtInit = press.m_hWnd;
        PostMessage(WM_STEP, 1);
        return TRUE;
    }

    void OnOK() override
    {
        events.push_back("ok");
        CDialog::OnOK();
    }

    void OnCancel() override
    {
        events.push_back("cancel");
        CDialog::OnCancel();
    }

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        if (message == WM_STEP && wParam == 1) {
            events.push_back("step");
            // A second exchange leaves the bindings as they are.
            UpdateData(FALSE);
            ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            HDC dc = ::GetDC(black.m_hWnd);
            blackPixel = ::GetPixel(dc, 3, 3);
            ::ReleaseDC(black.m_hWnd, dc);
            ::PostMessageA(press.m_hWnd, BM_CLICK, 0, 0);
            return true;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == IDC_PRESS) {
            events.push_back("press");
            if (ending == Ending::Code)
                EndDialog(code);
            else if (ending == Ending::Ok)
                PostMessage(WM_COMMAND, IDOK);
            else if (ending == Ending::Close)
                PostMessage(WM_CLOSE);
            else
                PostMessage(WM_COMMAND, ID_APP_EXIT);
            return true;
        }
        if (message == WM_DESTROY)
            events.push_back("destroy");
        return CDialog::OnMessage(message, wParam, lParam, result);
    }
};

TEST(FrameworkDialog, ReceivesItsMessagesInOrderAndEndsWithOk)
{
    EventsDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::vector<std::string> expected = {"exchange load", "init", "step",          "exchange load",
                                               "press",         "ok",   "exchange save", "destroy"};
    EXPECT_EQ(dialog.events, expected);
    // The objects are unbound once the window is gone.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.press.m_hWnd, nullptr);
}

TEST(FrameworkDialog, DataExchangeBindsTheControlsOnce)
{
    EventsDialog dialog;
    dialog.DoModal();
    EXPECT_NE(dialog.boundAtInit, nullptr);
    // The click reached the dialog through the bound button after the second exchange.
    EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(), "press"), 1);
}

TEST(FrameworkDialog, SubclassedControlsKeepTheirOwnPaintingAndOwnerDrawnOnesDrawThemselves)
{
    EventsDialog dialog;
    dialog.DoModal();
    EXPECT_GT(dialog.black.paints, 0);
    // The "black" rectangle (dark in the system's colours) covers the dialog's face.
    EXPECT_NE(dialog.blackPixel, CLR_INVALID);
    EXPECT_NE(dialog.blackPixel, GetSysColor(COLOR_BTNFACE));
    EXPECT_LT(GetRValue(dialog.blackPixel) + GetGValue(dialog.blackPixel) + GetBValue(dialog.blackPixel), 3 * 128);
    EXPECT_GT(dialog.drawn.draws, 0);
}

TEST(FrameworkDialog, ModalLoopEndsWithItsCode)
{
    EventsDialog ended;
    ended.ending = EventsDialog::Ending::Code;
    ended.code = 42;
    EXPECT_EQ(ended.DoModal(), 42);
    EXPECT_EQ(ended.events.back(), "destroy");

    // Closing goes through the cancel handling.
    EventsDialog closed;
    closed.ending = EventsDialog::Ending::Close;
    EXPECT_EQ(closed.DoModal(), IDCANCEL);
    EXPECT_NE(std::find(closed.events.begin(), closed.events.end(), "cancel"), closed.events.end());
}

class TestApp : public CWinApp {};

TEST(FrameworkDialog, TheApplicationTurnsItsExitCommandIntoACloseOfTheMainWindow)
{
    TestApp application;
    EventsDialog dialog;
    application.m_pMainWnd = &dialog;
    dialog.ending = EventsDialog::Ending::AppExit;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_NE(std::find(dialog.events.begin(), dialog.events.end(), "cancel"), dialog.events.end());
}

TEST(FrameworkDialog, AMissingTemplateGivesMinusOne)
{
    class Missing : public CDialog {
    public:
        Missing() : CDialog(999) {}
    } missing;
    EXPECT_EQ(missing.DoModal(), -1);
}

} // namespace

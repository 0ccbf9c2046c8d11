#include "panel/CAboutDlg_win.h"

#include <shellapi.h>

#include <initializer_list>

#include "framework/CDC_win.h"
#include "panel/WebAddresses.h"
#include "resources/resource.h"

namespace {

constexpr COLORREF LinkColour = 0xFF0000; // blue: red is the low byte
constexpr char WarningText[] =
    "Warning: Kelmar Zorvo reads the screen and clicks for you. Use it only where the game's rules allow "
    "such help; you play at your own risk.";
constexpr char TrademarkText[] =
    "Brelloc and Yarvix are trademarks of their owners, who do not make or endorse this program.";

} // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_smallFont.CreateFont(11, 5, 0, 0, 200, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, nullptr);
    SendDlgItemMessageA(m_hWnd, IDC_ABOUT_WARNING, WM_SETFONT, reinterpret_cast<WPARAM>(HFONT(m_smallFont)), TRUE);
    SendDlgItemMessageA(m_hWnd, IDC_ABOUT_TRADEMARK, WM_SETFONT, reinterpret_cast<WPARAM>(HFONT(m_smallFont)), TRUE);
    SetDlgItemTextA(m_hWnd, IDC_ABOUT_WARNING, WarningText);
    SetDlgItemTextA(m_hWnd, IDC_ABOUT_TRADEMARK, TrademarkText);
    return TRUE;
}

bool CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        result = 0;
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove();
        result = 0;
        return true;
    case WM_LBUTTONDOWN:
        OnLButtonDown();
        result = 0;
        return true;
    default:
        return CDialog::OnMessage(message, wParam, lParam, result);
    }
}

RECT CAboutDlg::LinkRect(int id) const
{
    RECT rect = {};
    ::GetWindowRect(GetDlgItem(id), &rect);
    return rect;
}

bool CAboutDlg::CursorOver(int id) const
{
    POINT cursor = {};
    GetCursorPos(&cursor);
    RECT rect = LinkRect(id);
    return PtInRect(&rect, cursor) != FALSE;
}

void CAboutDlg::DrawLink(HDC dc, int id, const char* text) const
{
    RECT rect = LinkRect(id);
    ScreenToClient(&rect);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, LinkColour);
    ::DrawTextA(dc, text, -1, &rect, DT_CENTER);
}

void CAboutDlg::OnPaint()
{
    CPaintDC dc(m_hWnd);
    DrawLink(dc, IDC_WEBSITE_LINK, MakerWebSiteText);
    DrawLink(dc, IDC_CONTACT_LINK, MakerSupportEmail);
}

void CAboutDlg::OnMouseMove()
{
    for (int id : {IDC_WEBSITE_LINK, IDC_CONTACT_LINK}) {
        if (CursorOver(id))
            SetCursor(LoadCursor(nullptr, IDC_HAND));
    }
    Default();
}

void CAboutDlg::OnLButtonDown()
{
    if (CursorOver(IDC_WEBSITE_LINK))
        ShellExecuteA(m_hWnd, "open", MakerWebSiteUrl, "", nullptr, SW_SHOW);
    else if (CursorOver(IDC_CONTACT_LINK))
        ShellExecuteA(m_hWnd, "open", MakerContactUrl, "", nullptr, SW_SHOW);
    Default();
}

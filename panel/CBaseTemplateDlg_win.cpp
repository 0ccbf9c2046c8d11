// The control panel's start, painting, message map and end.
#include "panel/CBaseTemplateDlg_win.h"

#include <mmsystem.h>

#include <cstdlib>
#include <ctime>

#include "framework/CWinApp_win.h"
#include "game/EnginePoint.h"
#include "game/ReaderSignals.h"
#include "panel/PlayTimers.h"
#include "resources/resource.h"
#include "settings/CConfig.h"
#include "settings/ModulePaths.h"
#include "settings/OptionSet.h"
#include "settings/SettingsLoader.h"
#include "toolkit/MainWindow_win.h"

HICON g_hIconBrowse = nullptr;
HICON g_hIconTestSound = nullptr;
NOTIFYICONDATAA g_trayIconData = {};

namespace {

constexpr UINT TrayIconId = 1;
constexpr char TrayTip[] = "Kelmar Zorvo";
constexpr int EmptyStateLength = 60;
// How long the panel waits at its end for the engine's worker; the worker only picks a point,
// so it is done long before this.
constexpr DWORD WorkerWaitLimitMs = 5000;
constexpr DWORD WorkerWaitStepMs = 5;

HICON LoadSmallIcon(UINT id)
{
    return static_cast<HICON>(
        LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
}

} // namespace

CBaseTemplateDlg::CBaseTemplateDlg(CWnd* parent) : CSkinDialog(IDD_CONTROL_PANEL, IDB_SKIN, parent)
{
    m_autoPlayStart.m_dt = 0.0;
    m_autoPlayStart.m_status = COleDateTime::valid;
    m_hIcon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_PROGRAM));
}

CBaseTemplateDlg::~CBaseTemplateDlg() = default;

void CBaseTemplateDlg::DoDataExchange(CDataExchange* exchange) { CSkinDialog::DoDataExchange(exchange); }

void CBaseTemplateDlg::FillEmptyState()
{
    g_emptyState.Empty();
    for (int i = 0; i < EmptyStateLength; ++i)
        g_emptyState += '.';
}

void CBaseTemplateDlg::LoadSettings()
{
    CConfig config;
    LoadOptionSet(config);
}

void CBaseTemplateDlg::ApplyTopmost()
{
    SetWindowPos(g_alwaysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

BOOL CBaseTemplateDlg::OnInitDialog()
{
    CSkinDialog::OnInitDialog();
    // Enter goes to OK, which the panel ignores: Show Hint, the template's default button, is
    // owner-drawn now and no longer the default.
    SendMessage(DM_SETDEFID, IDOK);
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    m_display.SubclassDlgItem(IDC_DISPLAY, this);
    g_hIconBrowse = LoadSmallIcon(IDI_BROWSE);
    g_hIconTestSound = LoadSmallIcon(IDI_TEST_SOUND);
    FillEmptyState();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    LoadSettings();
    if (g_alwaysOnTop)
        SetForegroundWindow();
    ApplyTopmost();
    if (g_playSoundOnStart && !g_soundFile.IsEmpty())
        sndPlaySoundA(MakeFullPath(GetModuleFolder(), g_soundFile), SND_ASYNC);

    m_showElapsed = false;
    m_readyForMove = true;
    SetSkinText(2, "Games: 0", TRUE);
    SetSkinText(3, "HiScore: 0", TRUE);
    SetSkinText(4, "Tokens: 0", TRUE);
    g_hMainWnd = m_hWnd;

    // The record's own size in this build (the 32-bit layout's is smaller than the 64-bit one).
    g_trayIconData = {};
    g_trayIconData.cbSize = sizeof(g_trayIconData);
    g_trayIconData.hWnd = m_hWnd;
    g_trayIconData.uID = TrayIconId;
    g_trayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    g_trayIconData.uCallbackMessage = WM_TRAYNOTIFY;
    g_trayIconData.hIcon = m_hIcon;
    lstrcpynA(g_trayIconData.szTip, TrayTip, sizeof(g_trayIconData.szTip));

    PlaceControls();
    SetTimer(IDT_MONITOR, MonitorPeriodMs);
    SetTimer(IDT_SHOW_ELAPSED, ShowElapsedDelayMs);
    m_taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    return TRUE;
}

void CBaseTemplateDlg::PlaceControls()
{
    for (const ButtonPlace& place : ButtonPlaces)
        ::MoveWindow(GetDlgItem(place.id), place.x, place.y, ButtonWidth, ButtonHeight, TRUE);

    HDC screen = ::GetDC(nullptr);
    const int dpi = PanelDpi(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
    ::ReleaseDC(nullptr, screen);
    if (dpi <= 96)
        return;
    BITMAP skin = {};
    CBitmap skinBitmap;
    skinBitmap.LoadBitmap(IDB_SKIN);
    skinBitmap.GetBitmap(&skin);
    ::MoveWindow(GetDlgItem(IDC_DISPLAY), LargeDisplayRect.left, LargeDisplayRect.top,
                 LargeDisplayRect.right - LargeDisplayRect.left, LargeDisplayRect.bottom - LargeDisplayRect.top, TRUE);
    const PixelPoint size = EnlargedPanelSize(dpi, skin.bmWidth, skin.bmHeight);
    SetWindowPos(nullptr, 0, 0, size.x, size.y, SWP_NOMOVE | SWP_NOZORDER);
}

void CBaseTemplateDlg::OnPaint()
{
    if (!IsIconic()) {
        CSkinDialog::OnPaint();
        return;
    }
    CPaintDC dc(m_hWnd);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT client;
    GetClientRect(&client);
    const int x = (client.right - client.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
}

void CBaseTemplateDlg::WaitForWorker()
{
    for (DWORD waited = 0; g_workerBusy.load(std::memory_order_acquire) && waited < WorkerWaitLimitMs;
         waited += WorkerWaitStepMs)
        Sleep(WorkerWaitStepMs);
}

void CBaseTemplateDlg::OnClose()
{
    // The panel would vanish under the dialog while its timers go on in the dialog's loop: auto-play
    // would click on with no panel and no icon left to stop it.
    if (ModalDialogOpen())
        return;
    Shell_NotifyIconA(NIM_DELETE, &g_trayIconData);
    // The worker reads the engine's lists, which end with the panel.
    WaitForWorker();
    CSkinDialog::OnCancel();
}

void CBaseTemplateDlg::OnOK() {}

void CBaseTemplateDlg::OnCancel() { SendMessage(WM_CLOSE); }

bool CBaseTemplateDlg::OnCommand(UINT id)
{
    switch (id) {
    case ID_REQUEST_FEATURE:
        OnRequestAFeature();
        return true;
    case ID_REFER_A_ZORVO:
        OnReferAZorvo();
        return true;
    case ID_PROGRAM_OPTIONS:
    case ID_TRAY_OPTIONS:
        OnProgramOptions();
        return true;
    case ID_INSTRUCTIONS:
        OnHelpFile();
        return true;
    case ID_WEBSITE:
        OnForum();
        return true;
    case ID_BUG_REPORT:
        OnBugReport();
        return true;
    case ID_GAME_PAGE:
        OnGamePage();
        return true;
    case ID_ABOUT:
        OnAbout();
        return true;
    case ID_TRAY_RESTORE:
        OnTrayRestore();
        return true;
    case ID_TRAY_EXIT:
        OnTrayExit();
        return true;
    case IDC_SHOW_HINT:
        OnShowHint();
        return true;
    case IDC_EXPAND:
        OnExpandCollapse();
        return true;
    case IDC_PLAY_HINT:
        OnPlayHint();
        return true;
    case IDC_AUTOPLAY:
        OnAutoPlay();
        return true;
    default:
        return false;
    }
}

bool CBaseTemplateDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_SYSCOMMAND:
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return true;
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<LRESULT>(OnQueryDragIcon());
        return true;
    case WM_TRAYNOTIFY:
        result = OnTrayNotify(wParam, lParam);
        return true;
    case WM_CLOSE:
        OnClose();
        return true;
    case WM_TIMER:
        OnTimer(wParam);
        return true;
    case WM_COMMAND:
        if ((lParam == 0 || HIWORD(wParam) == BN_CLICKED) && OnCommand(LOWORD(wParam)))
            return true;
        break;
    default:
        if (message == m_taskbarCreated && m_taskbarCreated != 0) {
            OnTaskbarCreated();
            return true;
        }
        break;
    }
    return CSkinDialog::OnMessage(message, wParam, lParam, result);
}

// The panel's commands: the menus, minimising to the notification area and the icon's menu, the
// Program options dialog, the About dialog, the game's web page and the support library.
#include "panel/CBaseTemplateDlg_win.h"

#include "framework/CWinApp_win.h"
#include "panel/CAboutDlg_win.h"
#include "panel/PlayTimers.h"
#include "panel/WebAddresses.h"
#include "resources/resource.h"
#include "settings/CProgramOptions_win.h"
#include "settings/OptionSet.h"
#include "support/SupportLibrary_win.h"

namespace {

constexpr UINT TrayIconId = 1;
constexpr UINT TrayMenuAlignment = TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN;
// The system command's low four bits are the system's own.
constexpr UINT SystemCommandMask = 0xFFF0;

// How many of our modal dialogs are open. The dialogs have no owner, so the panel and its tray
// icon stay live under them: a second Program options dialog, or closing the panel under an open
// one, would lose what the user has typed.
int g_openModalDialogs = 0;

class ModalDialogScope {
public:
    ModalDialogScope() { ++g_openModalDialogs; }
    ~ModalDialogScope() { --g_openModalDialogs; }
    ModalDialogScope(const ModalDialogScope&) = delete;
    ModalDialogScope& operator=(const ModalDialogScope&) = delete;
};

} // namespace

bool CBaseTemplateDlg::ModalDialogOpen() { return g_openModalDialogs != 0; }

void CBaseTemplateDlg::OnSysCommand(UINT id, LPARAM)
{
    if ((id & SystemCommandMask) == SC_MINIMIZE && g_minimizeToTray)
        SetTimer(IDT_TRAY, TrayDelayMs);
    Default();
}

void CBaseTemplateDlg::MinimizeToTray()
{
    // Restored within the delay: it stays where it is.
    if (!IsIconic())
        return;
    // No notification area: the panel stays on the taskbar rather than vanish.
    if (!Shell_NotifyIconA(NIM_ADD, &g_trayIconData))
        return;
    ShowWindow(SW_HIDE);
}

void CBaseTemplateDlg::OnTaskbarCreated()
{
    // The panel is hidden only while its icon is shown; a new notification area has lost it.
    if (!IsWindowVisible(m_hWnd))
        Shell_NotifyIconA(NIM_ADD, &g_trayIconData);
}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage)
{
    if (iconId != TrayIconId)
        return 0;
    if (mouseMessage == WM_LBUTTONDBLCLK) {
        ShowWindow(SW_RESTORE);
        Shell_NotifyIconA(NIM_DELETE, &g_trayIconData);
        SetForegroundWindow();
    } else if (mouseMessage == WM_RBUTTONDOWN || mouseMessage == WM_CONTEXTMENU) {
        POINT cursor = {};
        GetCursorPos(&cursor);
        SetForegroundWindow();
        HMENU menu = LoadMenuA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDR_TRAY_MENU));
        if (!menu)
            return 0;
        TrackPopupMenu(GetSubMenu(menu, 0), TrayMenuAlignment, cursor.x, cursor.y, 0, m_hWnd, nullptr);
        // Lets the menu close when the user clicks elsewhere.
        PostMessage(WM_NULL);
        DestroyMenu(menu);
    }
    return 0;
}

void CBaseTemplateDlg::OnTrayRestore()
{
    ShowWindow(SW_RESTORE);
    Shell_NotifyIconA(NIM_DELETE, &g_trayIconData);
}

void CBaseTemplateDlg::OnTrayExit() { SendMessage(WM_CLOSE); }

void CBaseTemplateDlg::OnProgramOptions()
{
    if (ModalDialogOpen())
        return;
    ModalDialogScope scope;
    CProgramOptions dialog(g_hIconTestSound, g_hIconBrowse);
    if (dialog.DoModal() != IDOK)
        return;
    LoadSettings();
    ApplyTopmost();
}

void CBaseTemplateDlg::OnAbout()
{
    ModalDialogScope scope;
    CAboutDlg dialog;
    dialog.DoModal();
}

void CBaseTemplateDlg::OnGamePage() { ShellExecuteA(nullptr, "open", GamePageUrl, nullptr, nullptr, SW_SHOW); }

void CBaseTemplateDlg::OnBugReport() { TheSupportLibrary().BugReport("hlpmenu", m_gameScreen.GetGameWindow()); }

void CBaseTemplateDlg::OnRequestAFeature() { TheSupportLibrary().RequestAFeature(); }

void CBaseTemplateDlg::OnReferAZorvo() { TheSupportLibrary().ReferAZorvo(); }

void CBaseTemplateDlg::OnHelpFile() { TheSupportLibrary().HelpFile(); }

void CBaseTemplateDlg::OnForum() { TheSupportLibrary().Forum(); }

// The panel's commands: the menus, minimising to the notification area and the icon's menu, the
// Program options dialog, the About dialog, the game's web page and the support library.
#include "panel/CBaseTemplateDlg_win.h"

void CBaseTemplateDlg::OnSysCommand(UINT, LPARAM) { Default(); }

void CBaseTemplateDlg::MinimizeToTray() {}

LRESULT CBaseTemplateDlg::OnTrayNotify(WPARAM, LPARAM) { return 0; }

void CBaseTemplateDlg::OnTaskbarCreated() {}

void CBaseTemplateDlg::OnTrayRestore()
{
    ShowWindow(SW_RESTORE);
    Shell_NotifyIconA(NIM_DELETE, &g_trayIconData);
}

void CBaseTemplateDlg::OnTrayExit() { SendMessage(WM_CLOSE); }

void CBaseTemplateDlg::OnProgramOptions() {}

void CBaseTemplateDlg::OnAbout() {}

void CBaseTemplateDlg::OnGamePage() {}

void CBaseTemplateDlg::OnBugReport() {}

void CBaseTemplateDlg::OnRequestAFeature() {}

void CBaseTemplateDlg::OnReferAZorvo() {}

void CBaseTemplateDlg::OnHelpFile() {}

void CBaseTemplateDlg::OnForum() {}

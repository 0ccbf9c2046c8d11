#include "framework/CWinApp_win.h"

#include "framework/CWnd_win.h"

namespace {
CWinApp* g_application = nullptr;
} // namespace

CWinApp::CWinApp() { g_application = this; }

CWinApp::~CWinApp()
{
    if (g_application == this)
        g_application = nullptr;
}

bool CWinApp::OnCmdMsg(UINT id)
{
    if (id == ID_APP_EXIT) {
        if (m_pMainWnd && m_pMainWnd->m_hWnd)
            m_pMainWnd->SendMessage(WM_CLOSE);
        return true;
    }
    if (id == ID_HELP) {
        OnHelp();
        return true;
    }
    return false;
}

CWinApp* AfxGetApp() { return g_application; }

HINSTANCE AfxGetInstanceHandle() { return GetModuleHandleA(nullptr); }

void AfxEnableControlContainer() {}

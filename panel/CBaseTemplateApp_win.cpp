#include "panel/CBaseTemplateApp_win.h"

#include "panel/CBaseTemplateDlg_win.h"

// The one application object, made before the program's entry runs.
CBaseTemplateApp theApp;

BOOL CBaseTemplateApp::InitInstance()
{
    AfxEnableControlContainer();
    CBaseTemplateDlg panel(nullptr);
    m_pMainWnd = &panel;
    panel.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

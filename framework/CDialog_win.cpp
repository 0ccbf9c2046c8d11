#include "framework/CDialog_win.h"

#include "framework/CWinApp_win.h"

INT_PTR CDialog::DoModal()
{
    return DialogBoxParamA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(m_templateId),
                           m_parent ? m_parent->m_hWnd : nullptr, DialogProc, reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_INITDIALOG) {
        result = OnInitDialog();
        return true;
    }
    // Menu and accelerator commands come without a control; a button's click with its window.
    const bool fromMenu = lParam == 0;
    if (message == WM_COMMAND && (fromMenu || HIWORD(wParam) == BN_CLICKED)) {
        const UINT id = LOWORD(wParam);
        if (id == IDOK) {
            OnOK();
            return true;
        }
        if (id == IDCANCEL) {
            OnCancel();
            return true;
        }
        if (fromMenu && AfxGetApp() && AfxGetApp()->OnCmdMsg(id))
            return true;
    }
    return CWnd::OnMessage(message, wParam, lParam, result);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE; // the bound object has seen it already; the dialog manager does the rest
    auto* self = reinterpret_cast<CDialog*>(lParam);
    self->Attach(window);
    return self->Dispatch(message, wParam, lParam);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (!control.m_hWnd)
        control.SubclassDlgItem(id, exchange->m_pDlgWnd);
}

void DDX_Control(CDataExchange* exchange, std::initializer_list<ControlBinding> controls)
{
    for (const ControlBinding& binding : controls)
        DDX_Control(exchange, binding.id, binding.control);
}

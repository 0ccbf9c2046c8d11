#include "framework/DataExchange_win.h"

void DDX_Check(CDataExchange* exchange, int id, int& value)
{
    HWND dialog = exchange->m_pDlgWnd->m_hWnd;
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(IsDlgButtonChecked(dialog, id));
    else
        CheckDlgButton(dialog, id, static_cast<UINT>(value));
}

void DDX_Text(CDataExchange* exchange, int id, CString& value)
{
    HWND control = GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id);
    if (!exchange->m_bSaveAndValidate) {
        SetWindowTextA(control, value);
        return;
    }
    int length = GetWindowTextLengthA(control);
    GetWindowTextA(control, value.GetBuffer(length), length + 1);
    value.ReleaseBuffer();
}

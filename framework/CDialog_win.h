// CDialog: a dialog from a template of the program's resources, run modally. The dialog's
// object binds the window when WM_INITDIALOG arrives and then receives all its messages;
// OnInitDialog runs data exchange first, OK and Cancel end the modal loop with their codes.
// Commands the dialog does not handle go to the application object (CWinApp::OnCmdMsg).
#pragma once

#include <initializer_list>

#include "framework/CWnd_win.h"

class CDialog;

// What data exchange is doing: filling the controls (false) or reading them (true).
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
};

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_parent(parent) {}

    // Runs the dialog until it ends; its end code, or -1 when it could not be made.
    INT_PTR DoModal();
    BOOL EndDialog(int result) const { return ::EndDialog(m_hWnd, result); }
    // Data exchange in one direction; false when reading failed.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    // The dialog's map: WM_INITDIALOG, OK, Cancel and the routing of commands it leaves.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    CWnd* m_parent;
};

// Binds control `id` of the dialog to `control`, once: later exchanges leave the binding alone.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

// A control of the dialog and the object bound to it.
struct ControlBinding {
    int id;
    CWnd& control;
};
// Binds each control of the list as the single form does.
void DDX_Control(CDataExchange* exchange, std::initializer_list<ControlBinding> controls);

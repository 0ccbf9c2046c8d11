// Expand/Collapse: folds the panel's upper part (the display and the statistics) away and back.
#include "panel/CBaseTemplateDlg_win.h"

#include "toolkit/PlayFlags.h"

void CBaseTemplateDlg::OnExpandCollapse()
{
    RECT window;
    GetWindowRect(&window);
    constexpr int ButtonIds[] = {IDC_AUTOPLAY, IDC_SHOW_HINT, IDC_PLAY_HINT, IDC_EXPAND};
    RECT buttons[4];
    for (int i = 0; i < 4; ++i) {
        ::GetWindowRect(GetDlgItem(ButtonIds[i]), &buttons[i]);
        ScreenToClient(&buttons[i]);
    }
    m_collapsedSkinY = CollapseHeight;
    const bool collapse = m_expanded != 0;
    const int shift = collapse ? -CollapseHeight : CollapseHeight;

    ::ShowWindow(GetDlgItem(IDC_DISPLAY), collapse ? SW_HIDE : SW_SHOW);
    for (int i = 0; i < 4; ++i)
        ::MoveWindow(GetDlgItem(ButtonIds[i]), buttons[i].left, buttons[i].top + shift,
                     buttons[i].right - buttons[i].left, buttons[i].bottom - buttons[i].top, TRUE);
    MoveWindow(window.left, window.top, window.right - window.left, window.bottom - window.top + shift, TRUE);
    m_btnShowHint.EnableWindow(!collapse && !g_autoPlay);
    m_btnExpand.SetWindowText(collapse ? "Expand" : "Collapse");
    m_expanded = collapse ? 0 : 1;
    SetExpandedLook(m_expanded != 0);
}

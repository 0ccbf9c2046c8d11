#include "panel/CBitmapBtn_win.h"

#include "framework/GdiScope_win.h"
#include "panel/CSkinDialog_win.h"

namespace {

constexpr int HelpCursorId = 106;

} // namespace

CBitmapBtn::~CBitmapBtn()
{
    if (m_hCursor && m_ownsCursor)
        DestroyCursor(m_hCursor);
}

void CBitmapBtn::LoadBitmaps(UINT normal, UINT hover, UINT pressed, UINT disabled)
{
    m_bmpNormal.LoadBitmap(normal);
    m_bmpHover.LoadBitmap(hover);
    m_bmpPressed.LoadBitmap(pressed);
    m_bmpDisabled.LoadBitmap(disabled);
    m_hover = 0;
    if (m_hWnd && GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CBitmapBtn::SetDefaultCursor()
{
    if (m_hCursor)
        return;
    char path[MAX_PATH + 16] = "";
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) {
        lstrcatA(path, "\\winhlp32.exe");
        if (HMODULE module = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
            if (HCURSOR cursor = LoadCursorA(module, MAKEINTRESOURCEA(HelpCursorId))) {
                m_hCursor = CopyCursor(cursor);
                m_ownsCursor = m_hCursor != nullptr;
            }
            FreeLibrary(module);
        }
    }
    // Without the help program's cursor, the system's own hand (shared: never destroyed).
    if (!m_hCursor)
        m_hCursor = LoadCursorA(nullptr, IDC_HAND);
}

void CBitmapBtn::PreSubclassWindow()
{
    // Owner-draw is a button type: it replaces the type bits instead of adding to them.
    SetButtonStyle((GetButtonStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW, TRUE);
    CButton::PreSubclassWindow();
    ModifyStyle(WS_TABSTOP, 0);
    SetDefaultCursor();
}

void CBitmapBtn::DrawItem(DRAWITEMSTRUCT* item)
{
    const CBitmap* face = &m_bmpNormal;
    if (item->itemState & ODS_SELECTED)
        face = &m_bmpPressed;
    else if (m_hover)
        face = &m_bmpHover;
    else if (item->itemState & ODS_DISABLED)
        face = &m_bmpDisabled;
    if (!face->GetSafeHandle())
        return;
    RECT client;
    GetClientRect(&client);
    ScopedMemoryDC memory(item->hDC);
    ScopedSelect select(memory, face->GetSafeHandle());
    BitBlt(item->hDC, 0, 0, client.right - client.left, client.bottom - client.top, memory, 0, 0, SRCCOPY);
}

bool CBitmapBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_KILLFOCUS:
        OnKillFocus();
        return true;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam),
                    POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return true;
    case WM_CAPTURECHANGED:
        OnCaptureChanged();
        return true;
    case WM_ERASEBKGND:
        result = CSkinDialog::OnEraseBkgnd();
        return true;
    case WM_SETCURSOR:
        if (OnSetCursor()) {
            result = TRUE;
            return true;
        }
        return false;
    default:
        return CButton::OnMessage(message, wParam, lParam, result);
    }
}

void CBitmapBtn::OnMouseMove(UINT flags, POINT point)
{
    Default();
    if ((flags & MK_LBUTTON) && !m_hover)
        return;
    if (GetCapture() != m_hWnd) {
        if (GetActiveWindow() && (GetOwner() || GetParent())) {
            m_hover = 1;
            SetCapture(m_hWnd);
            Invalidate();
        }
        return;
    }
    ClientToScreen(&point);
    HWND under = WindowFromPoint(point);
    if (!under || under == m_hWnd)
        return;
    if (m_hover == 1) {
        m_hover = 0;
        Invalidate();
    }
    if (!(flags & MK_LBUTTON))
        ReleaseCapture();
}

void CBitmapBtn::OnKillFocus()
{
    Default();
    m_hover = 0;
    Invalidate();
}

void CBitmapBtn::OnCaptureChanged()
{
    if (m_hover == 1) {
        // Only a capture this button still holds: another window's must stay.
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        Invalidate();
    }
    Default();
}

BOOL CBitmapBtn::OnSetCursor()
{
    if (!m_hCursor)
        return FALSE;
    SetCursor(m_hCursor);
    return TRUE;
}

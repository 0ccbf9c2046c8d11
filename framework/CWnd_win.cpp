#include "framework/CWnd_win.h"

#include <commctrl.h>

namespace {
// The id under which every object binds its window, and the window property that names the
// bound object.
constexpr UINT_PTR BindingId = 0x56414E;
constexpr char ObjectProperty[] = "VantrelCWnd";
} // namespace

CWnd::~CWnd() { UnsubclassWindow(); }

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return window ? static_cast<CWnd*>(GetPropA(window, ObjectProperty)) : nullptr;
}

void CWnd::Attach(HWND window)
{
    m_hWnd = window;
    SetPropA(window, ObjectProperty, this);
    SetWindowSubclass(window, SubclassProc, BindingId, reinterpret_cast<DWORD_PTR>(this));
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!window || m_hWnd || FromHandlePermanent(window))
        return FALSE;
    m_hWnd = window;
    PreSubclassWindow();
    Attach(window);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(int id, CWnd* parent)
{
    return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, id)) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND window = m_hWnd;
    if (window) {
        RemoveWindowSubclass(window, SubclassProc, BindingId);
        RemovePropA(window, ObjectProperty);
    }
    m_hWnd = nullptr;
    return window;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::ScreenToClient(RECT* rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) const
{
    const DWORD style = GetStyle();
    const DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
    return TRUE;
}

bool CWnd::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (item && item->CtlType != ODT_MENU) {
            if (CWnd* control = FromHandlePermanent(item->hwndItem)) {
                control->DrawItem(item);
                result = TRUE;
                return true;
            }
        }
    }
    return false;
}

void CWnd::DrawItem(DRAWITEMSTRUCT*) {}

LRESULT CWnd::Default() { return DefSubclassProc(m_hWnd, m_current.message, m_current.wParam, m_current.lParam); }

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CurrentMessage outer = m_current;
    m_current = {message, wParam, lParam};
    LRESULT result = 0;
    if (!OnMessage(message, wParam, lParam, result))
        result = Default();
    m_current = outer;
    return result;
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR object)
{
    auto* self = reinterpret_cast<CWnd*>(object);
    if (message == WM_NCDESTROY) {
        // The window is going: unbind first, so that no later message reaches the object.
        self->UnsubclassWindow();
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return self->Dispatch(message, wParam, lParam);
}

#include "TestWindows_win.h"

#include "toolkit/Waits_win.h"

namespace {

void RegisterTestClass(const char* className)
{
    WNDCLASSEXA windowClass{};
    if (GetClassInfoExA(GetModuleHandleA(nullptr), className, &windowClass))
        return;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    RegisterClassExA(&windowClass);
}

} // namespace

TestWindow::TestWindow(const char* className, const char* title, DWORD style, int x, int y, int width, int height,
                       HWND parent)
{
    RegisterTestClass(className);
    m_window = CreateWindowExA(0, className, title, style, x, y, width, height, parent, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (m_window) {
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc));
    }
}

TestWindow::~TestWindow()
{
    if (!m_window || !IsWindow(m_window))
        return;
    // Wine waits two seconds for a window manager's answer whenever a top-level window is
    // hidden, and the test display has no window manager: the window is marked hidden without
    // being hidden, and destroying it then takes its X window away at once.
    const LONG_PTR style = GetWindowLongPtrA(m_window, GWL_STYLE);
    if (!(style & WS_CHILD))
        SetWindowLongPtrA(m_window, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VISIBLE));
    DestroyWindow(m_window);
}

LRESULT CALLBACK TestWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        self->m_mouseMessages.push_back(
            {message, {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}});
        return 0;
    case WM_APP:
        ++self->m_appMessages;
        return 0;
    case WM_TIMER:
        ++self->m_timerMessages;
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool PumpUntil(const std::function<bool()>& done, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < limitMs) {
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return done();
}

POINT ScreenPointOfWindowPoint(HWND window, int x, int y)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.left + x, rect.top + y};
}

POINT ClientPointOfWindowPoint(HWND window, int x, int y)
{
    POINT point = ScreenPointOfWindowPoint(window, x, y);
    ScreenToClient(window, &point);
    return point;
}

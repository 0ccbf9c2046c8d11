#include "support/BugReportWindow_win.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr int CloseButtonId = IDCANCEL;

HINSTANCE LibraryInstance()
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const char*>(&ShowBugReportWindow), &module);
    return module;
}

HWND AddChild(HWND parent, const char* className, const char* text, DWORD style, RECT place, int id)
{
    HWND child = CreateWindowA(className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                               place.right - place.left, place.bottom - place.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), LibraryInstance(), nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return child;
}

LRESULT CALLBACK BugReportProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == CloseButtonId) {
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterBugReportClass()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = BugReportProc;
    windowClass.hInstance = LibraryInstance();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = BugReportWindowClass;
    return RegisterClassA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace

void ShowBugReportWindow(const char* tag)
{
    if (HWND open = FindWindowA(BugReportWindowClass, BugReportWindowTitle)) {
        SetForegroundWindow(open);
        return;
    }
    if (!RegisterBugReportClass())
        return;
    HWND window =
        CreateWindowExA(0, BugReportWindowClass, BugReportWindowTitle, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                        CW_USEDEFAULT, CW_USEDEFAULT, 360, 150, nullptr, nullptr, LibraryInstance(), nullptr);
    if (!window)
        return;
    char text[256];
    std::snprintf(text, sizeof text,
                  "Bug reports go to the maker through its support library, which this build does not "
                  "include. Nothing is sent. (%.60s)",
                  tag);
    AddChild(window, "STATIC", text, SS_LEFT, {12, 12, 332, 70}, -1);
    AddChild(window, "BUTTON", "Close", BS_DEFPUSHBUTTON | WS_TABSTOP, {254, 80, 334, 104}, CloseButtonId);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
}

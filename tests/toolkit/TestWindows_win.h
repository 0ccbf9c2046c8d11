// Real windows for the toolkit's Windows tests: top-level or child windows of any class name,
// which record the mouse-button messages they receive (client coordinates) and count WM_APP
// and WM_TIMER messages. Destroyed with the object.
#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const POINT& a, const POINT& b) { return !(a == b); }
inline std::ostream& operator<<(std::ostream& out, const POINT& p) { return out << "(" << p.x << ", " << p.y << ")"; }

struct MouseButtonMessage {
    UINT message;
    POINT client;
};

class TestWindow {
public:
    TestWindow(const char* className, const char* title, DWORD style, int x, int y, int width, int height,
               HWND parent = nullptr);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return m_window; }
    const std::vector<MouseButtonMessage>& MouseMessages() const { return m_mouseMessages; }
    int AppMessages() const { return m_appMessages; }
    int TimerMessages() const { return m_timerMessages; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    std::vector<MouseButtonMessage> m_mouseMessages;
    int m_appMessages = 0;
    int m_timerMessages = 0;
};

// A visible top-level window whose frame sets its client area apart from its window rectangle.
// No caption and no sizing border: Wine hands such windows to no window manager, so destroying
// one does not wait for a window manager that the test display does not have.
constexpr DWORD TestTopLevelStyle = WS_POPUP | WS_DLGFRAME | WS_VISIBLE;
constexpr DWORD TestChildStyle = WS_CHILD | WS_VISIBLE;

// Dispatches this thread's messages until done() holds or limitMs have passed; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 3000);

// The screen point of (x, y) counted from the window rectangle's corner, and the same point in
// the window's client coordinates.
POINT ScreenPointOfWindowPoint(HWND window, int x, int y);
POINT ClientPointOfWindowPoint(HWND window, int x, int y);

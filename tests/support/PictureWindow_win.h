// A borderless top-most window of the test's own at a fixed screen place that shows one picture,
// pixel for pixel from its top-left corner.
#pragma once

#include <windows.h>

#include <cstring>

#include "framework/GdiScope_win.h"
#include "toolkit/Capture_win.h"
#include "toolkit/ImageBuffer.h"
#include "toolkit/TrueColorView.h"
#include "toolkit/Waits_win.h"

class PictureWindow {
public:
    PictureWindow(int x, int y, const CxImage& picture);
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    HWND Handle() const { return m_window; }
    // Paints the picture again (over anything drawn on the screen) and waits until it shows.
    void Repaint();
    // The X server shows the window a moment after it is painted: pumps until the screen shows
    // the whole picture at the window's place; false when it never does.
    bool WaitUntilShown();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    CxImage m_image; // a 24-bit copy of the picture
    HWND m_window = nullptr;
    HBITMAP m_picture = nullptr;
    int m_x, m_y, m_width, m_height;
};

inline PictureWindow::PictureWindow(int x, int y, const CxImage& picture)
    : m_picture(picture.MakeBitmap()), m_x(x), m_y(y), m_width(static_cast<int>(picture.GetWidth())),
      m_height(static_cast<int>(picture.GetHeight()))
{
    CopyAsTrueColor(picture, m_image);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "VantrelTestPictureWindow";
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP, x, y,
                               m_width, m_height, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_picture));
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    Repaint();
}

inline PictureWindow::~PictureWindow()
{
    DestroyWindow(m_window);
    DeleteObject(m_picture);
}

inline void PictureWindow::Repaint()
{
    InvalidateRect(m_window, nullptr, FALSE);
    UpdateWindow(m_window);
    WaitUntilShown();
}

// The window's place on the screen as the X server shows it now.
inline bool ScreenShowsPicture(int x, int y, const CxImage& picture)
{
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    HBITMAP copy = nullptr;
    CaptureWindowRect(GetDesktopWindow(), x, y, x + width - 1, y + height - 1, copy, false);
    CxImage shown;
    bool same = copy && shown.CreateFromHBITMAP(copy) && shown.GetWidth() == picture.GetWidth() &&
                shown.GetHeight() == picture.GetHeight() && shown.GetBpp() == 24 && picture.GetBpp() == 24;
    DeleteObject(copy);
    for (int row = 0; same && row < height; ++row)
        same = std::memcmp(shown.GetBits(row), picture.GetBits(row), static_cast<size_t>(width) * 3) == 0;
    return same;
}

inline bool PictureWindow::WaitUntilShown()
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        PumpMessages();
        GdiFlush();
        if (ScreenShowsPicture(m_x, m_y, m_image))
            return true;
        Sleep(10);
    }
    return false;
}

inline LRESULT CALLBACK PictureWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    {
        HBITMAP picture = reinterpret_cast<HBITMAP>(GetWindowLongPtrA(window, GWLP_USERDATA));
        const SIZE size = GetBitmapSize(picture);
        ScopedMemoryDC memory(dc);
        ScopedSelect selected(memory, picture);
        BitBlt(dc, 0, 0, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    }
    EndPaint(window, &paint);
    return 0;
}

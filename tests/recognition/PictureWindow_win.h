// A borderless top-most window of our own at a fixed screen place that shows one picture, pixel
// for pixel from its top-left corner.
#pragma once

#include <windows.h>

#include <cstring>

#include "framework/GdiScope_win.h"
#include "toolkit/Capture_win.h"
#include "toolkit/ImageBuffer.h"

class PictureWindow {
public:
    PictureWindow(int x, int y, const CxImage& picture);
    ~PictureWindow();
    PictureWindow(const PictureWindow&) = delete;
    PictureWindow& operator=(const PictureWindow&) = delete;

    HWND Handle() const { return m_window; }
    // Takes the screen snapshot of the window until it shows the picture; false when it never does.
    bool SnapshotWhenShown(const CxImage& picture);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    HBITMAP m_picture = nullptr;
};

inline PictureWindow::PictureWindow(int x, int y, const CxImage& picture) : m_picture(picture.MakeBitmap())
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "VantrelRecognitionTestWindow";
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP, x, y,
                               static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()), nullptr,
                               nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_picture));
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    UpdateWindow(m_window);
}

inline PictureWindow::~PictureWindow()
{
    DestroyWindow(m_window);
    DeleteObject(m_picture);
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

inline bool PictureWindow::SnapshotWhenShown(const CxImage& picture)
{
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    for (int attempt = 0; attempt < 200; ++attempt) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        GdiFlush();
        RefreshScreenSnapshot(m_window, g_screenSnapshot);
        HBITMAP shown = nullptr;
        CaptureRegion(m_window, 0, 0, width - 1, height - 1, shown, false);
        CxImage image;
        const bool read = image.CreateFromHBITMAP(shown);
        DeleteObject(shown);
        bool same = read && image.GetHeight() == picture.GetHeight() && image.GetWidth() == picture.GetWidth();
        for (int row = 0; same && row < height; ++row)
            same = std::memcmp(image.GetBits(row), picture.GetBits(row), static_cast<size_t>(width) * 3) == 0;
        if (same)
            return true;
        Sleep(10);
    }
    return false;
}

// A borderless top-most window of our own at a fixed screen place, painted with a known
// picture: pixel (x, y) of the window is WindowPattern(x, y).
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "toolkit/ImageBuffer.h"

inline COLORREF WindowPattern(int x, int y)
{
    return RGB((x * 7) & 0xFF, (y * 5) & 0xFF, (x + 3 * y) & 0xFF);
}

// The colour of pixel (x, y), counted from the top, of a device bitmap.
inline COLORREF BitmapPixel(HBITMAP bitmap, int x, int y)
{
    CxImage image;
    if (!image.CreateFromHBITMAP(bitmap))
        return CLR_INVALID;
    const RgbQuad c = image.GetPixelColor(x, static_cast<long>(image.GetHeight()) - 1 - y, false);
    return RGB(c.red, c.green, c.blue);
}

class TestWindow {
public:
    TestWindow(int x, int y, int width, int height);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return m_window; }
    // Paints the picture again (over frames drawn on the screen) and waits until it shows.
    void Repaint();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void WaitUntilShown();

    HWND m_window = nullptr;
    HBITMAP m_picture = nullptr;
    int m_x, m_y, m_width, m_height;
};

inline TestWindow::TestWindow(int x, int y, int width, int height) : m_x(x), m_y(y), m_width(width), m_height(height)
{
    CxImage picture;
    picture.Create(width, height, 24, 0);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            const COLORREF c = WindowPattern(px, py);
            picture.SetPixelColorRef(px, height - 1 - py, MakeColorRef(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    m_picture = picture.MakeBitmap();

    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "VantrelToolkitTestWindow";
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE,
                               x, y, width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_picture));
    Repaint();
}

inline TestWindow::~TestWindow()
{
    DestroyWindow(m_window);
    DeleteObject(m_picture);
}

inline void TestWindow::Repaint()
{
    InvalidateRect(m_window, nullptr, FALSE);
    UpdateWindow(m_window);
    WaitUntilShown();
}

inline LRESULT CALLBACK TestWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HBITMAP picture = reinterpret_cast<HBITMAP>(GetWindowLongPtrA(window, GWLP_USERDATA));
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, picture);
    BITMAP description{};
    GetObjectA(picture, sizeof description, &description);
    BitBlt(dc, 0, 0, description.bmWidth, description.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    EndPaint(window, &paint);
    return 0;
}

// The X server shows the window a moment after it is painted: pump and look at the corners.
inline void TestWindow::WaitUntilShown()
{
    HDC screen = GetDC(nullptr);
    for (int attempt = 0; attempt < 200; ++attempt) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        GdiFlush();
        if (GetPixel(screen, m_x + 1, m_y + 1) == WindowPattern(1, 1) &&
            GetPixel(screen, m_x + m_width - 1, m_y + m_height - 1) == WindowPattern(m_width - 1, m_height - 1))
            break;
        Sleep(10);
    }
    ReleaseDC(nullptr, screen);
}

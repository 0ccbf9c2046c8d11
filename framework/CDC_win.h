// CDC: a device context handle as the drawing code passes it around. It neither takes nor
// releases the context; its owner (CPaintDC, a scope guard) does. Drawing goes to m_hDC;
// m_hAttribDC is the context that answers questions about it, the same one unless a class
// such as an off-screen buffer swaps them.
#pragma once

#include <windows.h>

class CDC {
public:
    CDC() = default;
    explicit CDC(HDC dc) : m_hDC(dc), m_hAttribDC(dc) {}
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    BOOL BitBlt(int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) const
    {
        return ::BitBlt(m_hDC, x, y, width, height, source, sourceX, sourceY, rop);
    }
    int SetBkMode(int mode) const { return ::SetBkMode(m_hDC, mode); }
    COLORREF SetTextColor(COLORREF color) const { return ::SetTextColor(m_hDC, color); }
    int DrawText(const char* text, RECT* rect, UINT format) const { return ::DrawTextA(m_hDC, text, -1, rect, format); }

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
};

// The paint context of a window between BeginPaint and EndPaint.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(HWND window) : m_hWnd(window)
    {
        if (window)
            m_hDC = m_hAttribDC = ::BeginPaint(window, &m_ps);
    }
    ~CPaintDC() override
    {
        if (m_hWnd)
            ::EndPaint(m_hWnd, &m_ps);
    }

    HWND m_hWnd;
    PAINTSTRUCT m_ps = {};
};

#include "panel/CBufferDC_win.h"

CBufferDC::CBufferDC(HWND window) : CPaintDC(window)
{
    if (!window || !m_hDC)
        return;
    m_hPaintDC = m_hDC;
    m_hPaintAttribDC = m_hAttribDC;
    ::GetClientRect(window, &m_rect);
    m_hMemDC = CreateCompatibleDC(m_hPaintDC);
    m_hBitmap = CreateCompatibleBitmap(m_hPaintDC, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top);
    if (!m_hMemDC || !m_hBitmap) {
        // Nothing off-screen: draw straight to the window.
        if (m_hBitmap)
            DeleteObject(m_hBitmap);
        if (m_hMemDC)
            DeleteDC(m_hMemDC);
        m_hMemDC = nullptr;
        m_hBitmap = nullptr;
        return;
    }
    m_hOldBitmap = SelectObject(m_hMemDC, m_hBitmap);
    m_hDC = m_hAttribDC = m_hMemDC;
}

void CBufferDC::Flush() const
{
    if (m_hMemDC)
        ::BitBlt(m_hPaintDC, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, m_hMemDC,
                 0, 0, SRCCOPY);
}

CBufferDC::~CBufferDC()
{
    if (!m_hMemDC)
        return;
    Flush();
    SelectObject(m_hMemDC, m_hOldBitmap);
    DeleteObject(m_hBitmap);
    m_hDC = m_hPaintDC;
    m_hAttribDC = m_hPaintAttribDC;
    DeleteDC(m_hMemDC);
}

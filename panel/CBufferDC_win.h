// CBufferDC: a paint context that draws into an off-screen bitmap of the window's client size
// and copies it to the window in one SRCCOPY when it is destroyed, so that a paint never shows
// half-drawn. Everything it makes for the paint is given back by the destructor.
#pragma once

#include "framework/CDC_win.h"

class CBufferDC : public CPaintDC {
public:
    explicit CBufferDC(HWND window);
    ~CBufferDC() override;
    CBufferDC(const CBufferDC&) = delete;
    CBufferDC& operator=(const CBufferDC&) = delete;

    // Copies the off-screen bitmap to the window.
    void Flush() const;

    HDC m_hPaintDC = nullptr;
    HDC m_hPaintAttribDC = nullptr;
    HDC m_hMemDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    RECT m_rect = {0, 0, 0, 0};
};

// Scoped GDI helpers: each gives back what it took when it goes out of scope, on every path.
// Declare them in taking order (context, bitmap, selection) so that they unwind in reverse.
#pragma once

#include <windows.h>

// A memory device context compatible with `like` (the screen when null), deleted at the end.
class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC like) : m_dc(CreateCompatibleDC(like)) {}
    ~ScopedMemoryDC()
    {
        if (m_dc)
            DeleteDC(m_dc);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
    operator HDC() const { return m_dc; }

private:
    HDC m_dc;
};

// The device context of a whole window, frame included (GetWindowDC), or of the screen when the
// window is null; released at the end.
class ScopedWindowDC {
public:
    explicit ScopedWindowDC(HWND window) : m_window(window), m_dc(window ? GetWindowDC(window) : GetDC(nullptr)) {}
    ~ScopedWindowDC()
    {
        if (m_dc)
            ReleaseDC(m_window, m_dc);
    }
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// Selects an object into a context and selects the previous one back at the end.
class ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(dc && object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect()
    {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

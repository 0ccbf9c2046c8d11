// CDC: a device context handle as the drawing code passes it around. It neither takes nor
// releases the context; its owner does.
#pragma once

#include <windows.h>

class CDC {
public:
    CDC() = default;
    explicit CDC(HDC dc) : m_hDC(dc) {}
    virtual ~CDC() = default;

    HDC GetSafeHdc() const { return m_hDC; }

    HDC m_hDC = nullptr;
};

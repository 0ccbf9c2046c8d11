// The platform's description of the canvas layout (24-bit, top-down rows padded to 4 bytes), for
// GetDIBits and SetDIBitsToDevice on canvas bytes.
#pragma once

#include <windows.h>

inline BITMAPINFO CanvasBitmapInfo(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

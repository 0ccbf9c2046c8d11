// The leak guard's count: how many more GDI objects this process can make. It creates small
// regions until the platform refuses, then frees them all again, so a leak of any kind of GDI
// object shows as fewer free handles.
#pragma once

#include <windows.h>

#include <vector>

// Far above any per-process GDI limit: counting stops here in case the platform never refuses.
inline constexpr int FreeGdiHandlesCap = 200000;

inline int FreeGdiHandles()
{
    std::vector<HRGN> regions;
    regions.reserve(70000);
    while (HRGN region = CreateRectRgn(0, 0, 1, 1)) {
        regions.push_back(region);
        if (static_cast<int>(regions.size()) >= FreeGdiHandlesCap)
            break;
    }
    for (HRGN region : regions)
        DeleteObject(region);
    return static_cast<int>(regions.size());
}

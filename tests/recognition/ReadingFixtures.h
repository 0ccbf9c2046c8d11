// Pictures and places shared by the reading tests.
#pragma once

#include <vector>

#include "framework/PixelGeometry.h"
#include "tests/recognition/GlyphDrawing.h"

inline const ColorRef kBlack = MakeColorRef(0, 0, 0);
inline const ColorRef kWhite = MakeColorRef(255, 255, 255);

// A box as tall as the 10-row font: text pixels that no template or hash knows.
inline GlyphRows Box() { return GlyphRows(10, std::vector<int>{1, 5, 1}); }

// The rectangle of the whole picture, placed somewhere in a window.
inline PixelRect RectOf(const CxImage& image)
{
    return PixelRect{300, 120, 300 + static_cast<int>(image.GetWidth()) - 1,
                     120 + static_cast<int>(image.GetHeight()) - 1};
}

// Test pictures drawn as ASCII art: one string per picture row, top row first, one character a
// pixel; the legend gives each character's colour.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <ostream>

#include "framework/PixelGeometry.h"

#include "toolkit/ImageBuffer.h"

using ColorLegend = std::map<char, ColorRef>;

inline const ColorLegend& DefaultLegend()
{
    static const ColorLegend legend = {
        {'.', MakeColorRef(255, 255, 255)}, {'#', MakeColorRef(0, 0, 0)},     {'r', MakeColorRef(200, 10, 20)},
        {'b', MakeColorRef(20, 10, 200)},   {'g', MakeColorRef(30, 180, 40)}, {'y', MakeColorRef(240, 230, 15)},
    };
    return legend;
}

// Fills `image` as a 24-bit picture of the drawing.
inline void DrawAscii(CxImage& image, std::initializer_list<const char*> rows,
                      const ColorLegend& legend = DefaultLegend())
{
    const uint32_t height = static_cast<uint32_t>(rows.size());
    const uint32_t width = static_cast<uint32_t>(std::strlen(*rows.begin()));
    ASSERT_NE(image.Create(width, height, 24, 0), nullptr);
    long y = static_cast<long>(height) - 1;
    for (const char* row : rows) {
        ASSERT_EQ(std::strlen(row), width);
        for (uint32_t x = 0; x < width; ++x)
            image.SetPixelColorRef(static_cast<long>(x), y, legend.at(row[x]));
        --y;
    }
}

// The colour at picture coordinates (y counted from the top).
inline ColorRef ColorAtTop(const CxImage& image, long x, long yFromTop)
{
    const RgbQuad c = image.GetPixelColor(x, static_cast<long>(image.GetHeight()) - 1 - yFromTop, false);
    return MakeColorRef(c.red, c.green, c.blue);
}

inline void PrintTo(const PixelPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

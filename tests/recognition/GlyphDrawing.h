// Test pictures of glyphs and numbers drawn from run lists: each row's runs from the left,
// background first, then text and background alternating (the templates' own form).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "recognition/GlyphTemplates.h"
#include "toolkit/ImageBuffer.h"

using GlyphRows = std::vector<std::vector<int>>;

inline int GlyphRowsWidth(const GlyphRows& rows)
{
    int width = 0;
    for (const std::vector<int>& row : rows) {
        int rowWidth = 0;
        for (int run : row)
            rowWidth += run;
        width = std::max(width, rowWidth);
    }
    return width;
}

// Fills the whole picture with one colour.
inline void FillImage(CxImage& image, ColorRef colour)
{
    for (long y = 0; y < static_cast<long>(image.GetHeight()); ++y) {
        for (long x = 0; x < static_cast<long>(image.GetWidth()); ++x)
            image.SetPixelColorRef(x, y, colour);
    }
}

// Paints the text runs with the glyph's top-left corner at (x, yFromTop) over what the picture
// holds; pixels outside the picture are left out.
inline void PaintGlyphRows(CxImage& image, const GlyphRows& rows, int x, int yFromTop, ColorRef text)
{
    const long height = static_cast<long>(image.GetHeight());
    for (size_t r = 0; r < rows.size(); ++r) {
        long column = x;
        bool isText = false;
        for (int run : rows[r]) {
            for (int k = 0; k < run; ++k, ++column) {
                if (isText)
                    image.SetPixelColorRef(column, height - 1 - (yFromTop + static_cast<long>(r)), text);
            }
            isText = !isText;
        }
    }
}

// A picture of exactly the runs: as wide as the widest row, one row per row. False when the
// picture cannot be made.
inline bool DrawGlyph(CxImage& image, const GlyphRows& rows, ColorRef text, ColorRef back)
{
    if (!image.Create(GlyphRowsWidth(rows), static_cast<uint32_t>(rows.size()), 24, 0))
        return false;
    FillImage(image, back);
    PaintGlyphRows(image, rows, 0, 0, text);
    return true;
}

// The runs of the digit's template in the font; none when the font has no such digit.
inline GlyphRows DigitRows(char digit, int fontRows) { return GlyphTemplateRuns(FindGlyphTemplate(digit, fontRows)); }

// A line of glyphs side by side. Each glyph's runs carry one blank column on either side; glyphs
// are placed so that `blankColumns` blank columns separate their text (1: they share the blank
// column between them). `left` and `top` place the first glyph's top-left corner (negative cuts
// it off); `right` and `bottom` blank columns and rows follow the last glyph.
struct GlyphLine {
    std::vector<GlyphRows> glyphs;
    int blankColumns = 1;
    int left = 1;
    int top = 2;
    int right = 2;
    int bottom = 2;
};

inline GlyphLine DigitLine(const std::string& digits, int fontRows)
{
    GlyphLine line;
    for (char digit : digits)
        line.glyphs.push_back(DigitRows(digit, fontRows));
    return line;
}

// False when the line has no width or the picture cannot be made.
inline bool DrawGlyphLine(CxImage& image, const GlyphLine& line, ColorRef text, ColorRef back)
{
    int width = line.left;
    int height = 0;
    for (size_t g = 0; g < line.glyphs.size(); ++g) {
        width += GlyphRowsWidth(line.glyphs[g]) + (g + 1 < line.glyphs.size() ? line.blankColumns - 2 : 0);
        height = std::max(height, static_cast<int>(line.glyphs[g].size()));
    }
    width += line.right;
    height += line.top + line.bottom;
    if (width <= 0 || height <= 0 || !image.Create(width, height, 24, 0))
        return false;
    FillImage(image, back);
    int x = line.left;
    for (const GlyphRows& glyph : line.glyphs) {
        PaintGlyphRows(image, glyph, x, line.top, text);
        x += GlyphRowsWidth(glyph) + line.blankColumns - 2;
    }
    return true;
}

// Test helper: cuts a number rectangle of a picture into glyphs the way the glyph reader does,
// so that tests can compare what the page shows with the glyph run tables.
//
// A glyph runs from the blank column before its text to the first blank column after it; its rows
// are trimmed to the rows holding text, the rectangle's bottom row left out. Each glyph comes back
// as its rows from the top, each row as its run lengths from the left, background first.
#pragma once

#include <vector>

#include "framework/PixelGeometry.h"
#include "tests/gamepage/PageCanvas.h"

using GlyphRuns = std::vector<std::vector<int>>;

// rect: right and bottom included; text: the exact text colour (0x00BBGGRR).
std::vector<GlyphRuns> CutGlyphs(const PagePixels& picture, const PixelRect& rect, unsigned text);

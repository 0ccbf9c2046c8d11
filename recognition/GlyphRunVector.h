// The run vector of a glyph picture, the form in which the classifier compares it with the
// templates of GlyphTemplates.h.
//
// Pixels come from a CxImage: 24-bit rows of blue, green, red, stored bottom row first and
// padded to 4 bytes (indexed images are read through their palette). Rows are taken from the
// picture's top row down; each row gives the lengths of its maximal runs of one pixel class from
// the left, then 0; a -1 follows the last row's 0. A pixel is background when its blue, green and
// red all equal the background colour's, and text otherwise. An empty image gives just -1.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/ImageBuffer.h"

std::vector<int32_t> BuildGlyphRunVector(const CxImage& image, ColorRef backColour);

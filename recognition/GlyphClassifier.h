// The glyph classifier's steps on a glyph that is already binarised, for readers that binarise
// a whole capture once and cut the glyphs from it.
//
// The glyph is a CxImage: 24-bit, blue, green, red per pixel, rows stored bottom row first and
// padded to 4 bytes, every pixel either the text colour or the background colour.
#pragma once

#include "framework/CString.h"
#include "toolkit/ImageBuffer.h"

// '0' to '9' or '-' from the templates or the hash list, '.' when neither knows the glyph. The
// caller has made sure that the glyph holds text.
char ClassifyBinarisedGlyph(const CxImage& glyph, ColorRef backColour);

// The learning aid's work on a glyph that no template or hash knows: see TextRecog::DumpUnknownGlyph.
// Saving the glyph may note an error in it, hence not const.
void DumpBinarisedUnknownGlyph(CxImage& glyph, ColorRef backColour, const CString& prefix);

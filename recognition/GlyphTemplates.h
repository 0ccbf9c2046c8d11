// The glyph classifier's fixed data: the run-length templates of the game's two digit fonts
// (one 14 rows tall, one 10 rows tall) and the list of pixel hashes of glyphs that no template
// describes.
//
// Template table layout: 24 templates back to back in priority order. A template is, for each
// of its rows from the top, the row's run lengths (background first, then text and background
// alternating; a row always ends in background) followed by 0, and after its last row's 0 one
// digit mark: -1 to -9 for the digits 1 to 9, -9999 for the digit 0. A glyph's run vector is
// written the same way, ending with -1 where a template ends with its mark.
//
// Templates are numbered 1 to 24 in table order; numbers 1 to 8 are the 14-row font, 9 to 24
// the 10-row font. Accessors given a number outside 1 to 24 return 0 or an empty result.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kGlyphTemplateTableLength = 1380;
constexpr int kGlyphTemplateCount = 24;
constexpr int32_t kGlyphMarkZero = -9999;

extern const int32_t g_glyphTemplates[kGlyphTemplateTableLength];

struct GlyphHashEntry {
    uint32_t hash;
    char character;
};

constexpr int kGlyphHashCount = 46;
extern const GlyphHashEntry g_glyphHashes[kGlyphHashCount];

// The character a digit mark stands for: '0' for -9999, '1' to '9' for -1 to -9, else 0.
char GlyphMarkDigit(int32_t mark);

// Index in g_glyphTemplates of the template's first entry; -1 for an unknown number.
int GlyphTemplateOffset(int number);
// Index in g_glyphTemplates of the template's digit mark; -1 for an unknown number.
int GlyphTemplateMarkOffset(int number);

int GlyphTemplateRows(int number);
// Pixels per row; every row of a template has the same width.
int GlyphTemplateWidth(int number);
// '0' to '9'.
char GlyphTemplateDigit(int number);
// The runs of each row from the top, each row's runs from the left, background first.
std::vector<std::vector<int>> GlyphTemplateRuns(int number);

// The first template (lowest number) that shows the digit in a font of the given height, or 0.
// The 14-row font has no 7 and no 9.
int FindGlyphTemplate(char digit, int rows);

// The character the hash list gives for a binarised glyph's pixel hash, or 0 when it is not listed.
char LookUpGlyphHash(uint32_t hash);

// The template walk of the glyph classifier: pairs a glyph's run vector with each template of
// g_glyphTemplates row by row and run by run.
//
// Rules of one template's walk: the glyph must have exactly the template's number of rows; within
// a row, runs are paired by position and a pair differing by 2 or more is one mismatch (by 1,
// nothing); a row where one side has surplus runs is one skip, however many runs it has over.
// A template is accepted with at most 4 mismatches and at most 2 skips.
//
// Every template is walked and the accepted one that fits best wins: fewest mismatches, then
// fewest skips, then the first in table order. Taking simply the first accepted template would
// read a clean 0 of the 10-row font as the 8 of template 9 and a clean 6 as the 0 of template 10,
// since those templates come first and lie within the limits of each other.
#pragma once

#include <cstdint>
#include <vector>

constexpr int kGlyphMaxMismatches = 4;
constexpr int kGlyphMaxSkips = 2;

struct GlyphTemplateFit {
    int number = 0; // template number 1 to 24; 0 when no template is accepted
    char digit = 0; // the accepted template's digit '0' to '9'; 0 when not accepted
    int mismatches = 0;
    int skips = 0;
};

// The run vector: each row from the top as its run lengths from the left, then 0; -1 after the
// last row's 0. A vector that does not end with -1 is accepted by no template.
GlyphTemplateFit FindBestGlyphTemplate(const std::vector<int32_t>& runVector);

// How the glyph fits one template (number 1 to 24); false when the template rejects it by its row
// count or by the limits. The fit is filled either way with the counts reached.
bool FitGlyphTemplate(const std::vector<int32_t>& runVector, int number, GlyphTemplateFit& fit);

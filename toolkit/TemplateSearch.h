// Template search on image buffers: where does a small picture appear in a larger one.
//
// Both pictures are read as 24-bit blue, green, red (indexed ones are converted first);
// coordinates are picture coordinates, x from the left and y from the top. Positions are tried
// row by row from the top, left to right within a row; the first that matches wins and the
// point becomes its centre (x + width / 2, y + height / 2, integer halves). A search that finds
// nothing, or whose template is larger than the picture, returns false and leaves the point.
#pragma once

#include "framework/PixelGeometry.h"
#include "toolkit/ImageBuffer.h"
#include "toolkit/TrueColorView.h"

// The largest difference per colour channel that the template and colour searches take as
// equal. 2 at start; whoever raises it sets it back to 2 before returning.
extern int g_colorTolerance;
constexpr int DefaultColorTolerance = 2;

// Every template pixel must agree within g_colorTolerance.
bool FindBitmapInBitmap(const CxImage& picture, const CxImage& templ, PixelPoint& point);
bool FindBitmap(const CxImage& picture, const CxImage& templ, PixelPoint& point);

// Up to FuzzyAllowance(percentage, ...) template pixels may disagree; a negative percentage never matches.
bool FindBitmapInBitmapFuzzy(const CxImage& picture, const CxImage& templ, PixelPoint& point, int percentage);

// The number of wrong pixels a fuzzy search accepts: percentage / 100 of the template's
// pixels, taken through a single-precision float and truncated (29 % of 100 pixels is 29).
int FuzzyAllowance(int percentage, int templWidth, int templHeight);

// The search on views of 24-bit pictures with at most `allowance` wrong pixels (0 or less: none).
// A pixel is wrong when any channel lies outside the template's within g_colorTolerance. All
// three give the same answer:
// - FindTemplateInViewPlain walks every position pixel by pixel in row order;
// - FindTemplateInViewFast tests 16 neighbouring positions at once, first two template pixels
//   that no one colour can match both, counts a fuzzy search's misses on each pixel's colour
//   octant before it compares colours, and drops a position as soon as its wrong pixels pass
//   the allowance. What it needs of the template is made once per template and tolerance and
//   kept (toolkit/TemplatePlan.h);
// - FindTemplateInView, what the searches run, tests one position after the other where there
//   are too few positions to pay for the octants and blocks of the picture.
bool FindTemplateInView(const TrueColorView& picture, const TrueColorView& templ, int allowance, PixelPoint& point);
bool FindTemplateInViewFast(const TrueColorView& picture, const TrueColorView& templ, int allowance, PixelPoint& point);
bool FindTemplateInViewPlain(const TrueColorView& picture, const TrueColorView& templ, int allowance,
                             PixelPoint& point);

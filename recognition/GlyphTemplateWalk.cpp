#include "recognition/GlyphTemplateWalk.h"

#include "recognition/GlyphTemplates.h"

#include <cstdlib>

namespace {

constexpr int32_t kRowEnd = 0;
constexpr int32_t kVectorEnd = -1;

bool IsMark(int32_t entry) { return entry < 0; }

// Walks one template starting at table index i; returns false when the template cannot match
// (row counts differ or a limit was passed). An accepted walk ends on the template's digit mark.
bool WalkOneTemplate(const std::vector<int32_t>& runs, int i, GlyphTemplateFit& fit)
{
    const int32_t* table = g_glyphTemplates;
    size_t j = 0;
    fit.mismatches = 0;
    fit.skips = 0;
    for (;;) {
        bool vectorAtEnd = runs[j] == kVectorEnd;
        if (vectorAtEnd && IsMark(table[i])) {
            if (fit.mismatches > kGlyphMaxMismatches || fit.skips > kGlyphMaxSkips)
                return false;
            fit.digit = GlyphMarkDigit(table[i]);
            return true;
        }
        if (vectorAtEnd || IsMark(table[i]))
            return false;
        if (runs[j] == kRowEnd && table[i] != kRowEnd) {
            ++fit.skips;
            while (table[i] != kRowEnd)
                ++i;
        } else if (table[i] == kRowEnd && runs[j] != kRowEnd) {
            ++fit.skips;
            while (runs[j] != kRowEnd)
                ++j;
        }
        if (std::abs(table[i] - runs[j]) > 1)
            ++fit.mismatches;
        if (fit.mismatches > kGlyphMaxMismatches || fit.skips > kGlyphMaxSkips)
            return false;
        ++i;
        ++j;
    }
}

// A run vector the walk can read safely: lengths and row ends, closed by -1 right after a row end.
bool IsWellFormed(const std::vector<int32_t>& runs)
{
    if (runs.size() < 2 || runs.back() != kVectorEnd || runs[runs.size() - 2] != kRowEnd)
        return false;
    for (size_t k = 0; k + 1 < runs.size(); ++k) {
        if (runs[k] < 0)
            return false;
    }
    return true;
}

} // namespace

bool FitGlyphTemplate(const std::vector<int32_t>& runVector, int number, GlyphTemplateFit& fit)
{
    fit = GlyphTemplateFit{};
    int offset = GlyphTemplateOffset(number);
    if (offset < 0 || !IsWellFormed(runVector))
        return false;
    fit.number = number;
    return WalkOneTemplate(runVector, offset, fit);
}

GlyphTemplateFit FindBestGlyphTemplate(const std::vector<int32_t>& runVector)
{
    GlyphTemplateFit best;
    if (!IsWellFormed(runVector))
        return best;
    int offset = 0;
    for (int number = 1; number <= kGlyphTemplateCount; ++number) {
        GlyphTemplateFit fit;
        fit.number = number;
        bool accepted = WalkOneTemplate(runVector, offset, fit);
        if (accepted && (best.number == 0 || fit.mismatches < best.mismatches ||
                         (fit.mismatches == best.mismatches && fit.skips < best.skips))) {
            best = fit;
            if (best.mismatches == 0 && best.skips == 0)
                break;
        }
        while (!IsMark(g_glyphTemplates[offset]))
            ++offset;
        ++offset;
    }
    return best;
}

#include "recognition/TextRecog.h"

#include <algorithm>
#include <cstring>

#include "recognition/GlyphClassifier.h"
#include "toolkit/ColorSearch.h"
#include "toolkit/TrueColorView.h"

namespace {

// Copies columns left..right and rows top..bottom (picture coordinates, all included) of the
// view into `to` as a 24-bit picture. The rectangle lies inside the view.
bool CopyViewRect(const TrueColorView& view, int left, int top, int right, int bottom, CxImage& to)
{
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    if (!to.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24, CXIMAGE_FORMAT_UNKNOWN))
        return false;
    for (int y = 0; y < height; ++y)
        std::memcpy(to.GetBits(static_cast<uint32_t>(height - 1 - y)), view.Row(top + y) + 3 * left,
                    static_cast<size_t>(width) * 3);
    return true;
}

// Whether a pixel of the rectangle (as for CopyViewRect) is exactly the colour.
bool ViewRectHolds(const TrueColorView& view, int left, int top, int right, int bottom, ColorRef colour)
{
    const uint8_t blue = BlueOf(colour);
    const uint8_t green = GreenOf(colour);
    const uint8_t red = RedOf(colour);
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* pixel = view.Row(y) + 3 * left;
        for (int x = left; x <= right; ++x, pixel += 3) {
            if (pixel[0] == blue && pixel[1] == green && pixel[2] == red)
                return true;
        }
    }
    return false;
}

} // namespace

CString TextRecog::ReadTextInImage(const CxImage& capture, const PixelRect& rect, ColorRef textColour,
                                   ColorRef backColour, bool learn, const CString& dumpPrefix, int tolerance, int gap,
                                   bool trim)
{
    CString text;
    // The capture is binarised once; binarising works pixel by pixel, so the glyphs cut from it
    // are the glyphs binarised.
    CxImage work;
    if (!CopyAsTrueColor(capture, work))
        return text;
    BinarizeBitmap(work, textColour, backColour, tolerance);
    CxImage unused; // work is 24-bit already: the view converts nothing
    const TrueColorView view = ViewAsTrueColor(work, unused);

    // The capture is the rectangle; a rectangle larger than the capture is read as far as it goes.
    const int64_t rectWidth = static_cast<int64_t>(rect.right) - rect.left + 1;
    const int64_t rectHeight = static_cast<int64_t>(rect.bottom) - rect.top + 1;
    const int width = static_cast<int>(std::min<int64_t>(rectWidth, view.width));
    const int height = static_cast<int>(std::min<int64_t>(rectHeight, view.height));
    if (width <= 0 || height <= 0)
        return text;
    const PixelRect cutRect{0, 0, width - 1, height - 1};
    // A negative gap would step back onto the glyph just read and never end.
    const int step = std::max(gap, 0) - 1;

    int startColumn = 0;
    for (;;) {
        const int start = FindGlyphStart(work, cutRect, startColumn, textColour);
        if (start < 0)
            break;
        const int end = FindGlyphEnd(work, cutRect, start + 1, textColour);
        if (end < 0)
            break;

        int rowFirst = 0;
        int rowLast = height - 1;
        if (trim) {
            // The rectangle's bottom row is left out of the search.
            PixelPoint first;
            PixelPoint last;
            if (FindColorPixel(work, textColour, first, start, 0, end, height - 1, ColorSearchFirstRow,
                               ColorSearchLeftOrTop, false) &&
                FindColorPixel(work, textColour, last, start, 0, end, height - 1, ColorSearchFirstRow,
                               ColorSearchRightOrBottom, false)) {
                rowFirst = first.y;
                rowLast = last.y;
            } else {
                // All of the glyph's text lies in the bottom row: that row is the glyph.
                rowFirst = height - 1;
            }
        }

        // The row search's colour tolerance can take background for text, so a trimmed glyph
        // may hold no text pixel at all.
        CxImage glyph;
        char ch = kGlyphWithoutText;
        if (ViewRectHolds(view, start, rowFirst, end, rowLast, textColour) &&
            CopyViewRect(view, start, rowFirst, end, rowLast, glyph))
            ch = ClassifyBinarisedGlyph(glyph, backColour);
        if (ch == kUnknownGlyph && learn)
            DumpBinarisedUnknownGlyph(glyph, backColour, dumpPrefix);
        text += ch;
        startColumn = end + step;
    }
    return text;
}

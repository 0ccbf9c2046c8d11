#include "recognition/TextRecog.h"

#include <algorithm>
#include <cstring>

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

} // namespace

CString TextRecog::ReadTextInImage(const CxImage& capture, const PixelRect& rect, ColorRef textColour,
                                   ColorRef backColour, bool learn, const CString& dumpPrefix, int tolerance, int gap,
                                   bool trim)
{
    CString text;
    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(capture, converted);
    CxImage work;
    if (!view.IsValid() || !CopyAsTrueColor(capture, work))
        return text;
    BinarizeBitmap(work, textColour, backColour, tolerance);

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

        CxImage glyph;
        char ch = kGlyphWithoutText;
        if (CopyViewRect(view, start, rowFirst, end, rowLast, glyph))
            ch = RecognizeGlyph(glyph, textColour, backColour, tolerance);
        if (ch == kUnknownGlyph && learn)
            DumpUnknownGlyph(glyph, textColour, backColour, tolerance, dumpPrefix);
        text += ch;
        startColumn = end + step;
    }
    return text;
}

#include "recognition/TextRecog.h"

#include <algorithm>

#include "toolkit/TrueColorView.h"

namespace {

// Reads whether columns of a binarised picture hold one colour exactly, over the rectangle's
// height (rows beyond the picture are not there to hold it).
class ColumnTest {
public:
    ColumnTest(const CxImage& bitmap, const PixelRect& rect, ColorRef colour)
        : m_view(ViewAsTrueColor(bitmap, m_converted)),
          m_columns(std::min<int64_t>(static_cast<int64_t>(rect.right) - rect.left + 1, m_view.width)),
          m_rows(std::min<int64_t>(static_cast<int64_t>(rect.bottom) - rect.top + 1, m_view.height)),
          m_blue(BlueOf(colour)),
          m_green(GreenOf(colour)),
          m_red(RedOf(colour))
    {
    }

    bool Holds(int64_t column) const
    {
        if (column < 0 || column >= m_columns)
            return false;
        for (int64_t top = 0; top < m_rows; ++top) {
            const uint8_t* pixel = m_view.Row(static_cast<int>(top)) + 3 * column;
            if (pixel[0] == m_blue && pixel[1] == m_green && pixel[2] == m_red)
                return true;
        }
        return false;
    }

private:
    CxImage m_converted; // an indexed picture's 24-bit copy; declared before the view that reads it
    TrueColorView m_view;
    int64_t m_columns;
    int64_t m_rows;
    uint8_t m_blue;
    uint8_t m_green;
    uint8_t m_red;
};

int64_t RectWidth(const PixelRect& rect) { return static_cast<int64_t>(rect.right) - rect.left + 1; }

} // namespace

int TextRecog::FindGlyphStart(const CxImage& bitmap, const PixelRect& rect, int startColumn, ColorRef colour)
{
    const ColumnTest test(bitmap, rect, colour);
    const int64_t width = RectWidth(rect);
    int64_t column = std::max(startColumn, 0);
    while (column < width && test.Holds(column))
        ++column;
    for (++column; column < width; ++column) {
        if (test.Holds(column))
            return static_cast<int>(column - 1);
    }
    return -1;
}

int TextRecog::FindGlyphEnd(const CxImage& bitmap, const PixelRect& rect, int startColumn, ColorRef colour)
{
    const ColumnTest test(bitmap, rect, colour);
    const int64_t width = RectWidth(rect);
    for (int64_t column = std::max(startColumn, 0); column < width; ++column) {
        if (!test.Holds(column))
            return static_cast<int>(column);
    }
    return -1;
}

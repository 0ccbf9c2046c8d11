#include "tests/gamepage/GlyphCut.h"

std::vector<GlyphRuns> CutGlyphs(const PagePixels& picture, const PixelRect& rect, unsigned text)
{
    const int width = rect.right - rect.left + 1;
    const int height = rect.bottom - rect.top + 1;
    auto isText = [&](int x, int y) { return picture.ColourAt(rect.left + x, rect.top + y) == text; };
    auto columnHolds = [&](int x) {
        for (int y = 0; y < height; ++y) {
            if (isText(x, y))
                return true;
        }
        return false;
    };
    std::vector<GlyphRuns> glyphs;
    int start = 0;
    for (;;) {
        int s = start;
        while (s < width && columnHolds(s))
            ++s;
        ++s;
        while (s < width && !columnHolds(s))
            ++s;
        if (s >= width)
            break;
        --s;
        int e = s + 1;
        while (e < width && columnHolds(e))
            ++e;
        if (e >= width)
            break;
        int first = -1;
        int last = -1;
        for (int y = 0; y < height - 1; ++y) {
            for (int x = s; x < e; ++x) {
                if (isText(x, y)) {
                    first = first < 0 ? y : first;
                    last = y;
                }
            }
        }
        GlyphRuns rows;
        for (int y = first; y <= last; ++y) {
            std::vector<int> runs;
            bool current = isText(s, y);
            int length = 0;
            for (int x = s; x <= e; ++x) {
                if (isText(x, y) != current) {
                    runs.push_back(length);
                    length = 0;
                    current = !current;
                }
                ++length;
            }
            runs.push_back(length);
            rows.push_back(runs);
        }
        glyphs.push_back(rows);
        start = e;
    }
    return glyphs;
}

// Why the marks and their order are the plain loop's. The plain loop takes, each time round, the
// first position in row order at which the first bar fits the difference picture as it stands
// then, outlines drawn so far included, and else the second bar's. Here each bit says exactly
// whether its pixel of that picture fits the bar's colour: bits are made from the untouched
// difference before any outline reaches them, and each outline pixel then sets or clears its bit
// by whether the outline's colour fits. A one-colour bar fits at a position exactly where the
// bits of its window are all set. Each bar's search knows that no position above the row where it
// stopped fitted when it looked. An outline whose colour does not fit only clears bits, so it
// makes no position fit that did not; one whose colour fits may, so the positions whose window
// meets its rows are searched again, in row order and before the search goes on. Either way the
// first fitting position found is the first of the whole picture.
#include "screen/BoardScanMasks.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "screen/BarSearch.h"
#include "screen/BoardTables.h"
#include "screen/DifferenceBits.h"
#include "toolkit/TemplateBounds.h"
#include "toolkit/TemplateSearch.h"
#include "toolkit/TrueColorView.h"

namespace {

bool OneColour(const TrueColorView& view)
{
    const uint8_t* first = view.Row(0);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            if (std::memcmp(view.Row(y) + 3 * x, first, 3) != 0)
                return false;
    return true;
}

} // namespace

bool BoardMasksServe(const CxImage& board, const MarkBarPictures& bars)
{
    if (!board.IsValid() || board.IsIndexed())
        return false;
    for (const CxImage* bar : bars) {
        CxImage converted;
        const TrueColorView view = bar ? ViewAsTrueColor(*bar, converted) : TrueColorView();
        if (view.IsValid() && !OneColour(view))
            return false;
    }
    return true;
}

bool CollectMarksOnMasks(const CxImage& board, const CxImage& reference, const MarkBarPictures& bars, PixelPoint origin,
                         BoardMarkList& marks)
{
    CxImage convertedReference;
    CxImage unused;
    const TrueColorView boardView = ViewAsTrueColor(board, unused);
    const TrueColorView referenceView = ViewAsTrueColor(reference, convertedReference);
    std::vector<ColourRange> ranges;
    std::vector<BarSearch> searches;
    for (const CxImage* bar : bars) {
        CxImage converted;
        const TrueColorView view = bar ? ViewAsTrueColor(*bar, converted) : TrueColorView();
        // A bar larger than the board, like a missing one, is never found.
        if (!view.IsValid() || view.width > boardView.width || view.height > boardView.height)
            continue;
        const TemplateBounds bounds(view, g_colorTolerance);
        ColourRange range{};
        std::copy_n(bounds.low.begin(), 3, range.low);
        std::copy_n(bounds.high.begin(), 3, range.high);
        const size_t plane = static_cast<size_t>(std::find(ranges.begin(), ranges.end(), range) - ranges.begin());
        if (plane == ranges.size())
            ranges.push_back(range);
        searches.emplace_back(plane, view.width, view.height, boardView.width);
    }
    DifferenceBits bits(boardView, referenceView, ranges);
    for (;;) {
        const BarSearch* hit = nullptr;
        PixelPoint position;
        for (BarSearch& search : searches) {
            if (search.First(bits, position)) {
                hit = &search;
                break;
            }
        }
        if (!hit)
            return true;
        if (static_cast<int>(marks.size()) == MaxBoardMarks)
            return false;
        const PixelPoint centre{position.x + hit->Width() / 2, position.y + hit->Height() / 2};
        marks.emplace_back(centre.x + origin.x, centre.y + origin.y);
        bits.Outline(centre);
        for (BarSearch& search : searches) {
            if (bits.OutlineFits(search.Plane()))
                search.Changed(centre.y - MarkBlotHalfSize, centre.y + MarkBlotHalfSize);
            else
                search.Cleared(centre);
        }
    }
}

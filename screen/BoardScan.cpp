#include "screen/BoardScan.h"

#include "screen/BoardScanMasks.h"
#include "screen/BoardTables.h"
#include "screen/MarkOutline.h"
#include "toolkit/DiffPicture.h"
#include "toolkit/PixelRoute.h"
#include "toolkit/TemplatePictures.h"
#include "toolkit/TemplateSearch.h"

namespace {

// Searches the whole difference picture again from its first position after every mark.
bool CollectMarksOnPicture(CxImage& difference, const MarkBarPictures& bars, PixelPoint origin, BoardMarkList& marks)
{
    const int width = static_cast<int>(difference.GetWidth());
    const int height = static_cast<int>(difference.GetHeight());
    for (;;) {
        PixelPoint found;
        bool hit = false;
        for (const CxImage* bar : bars) {
            if (bar && FindBitmapInBitmap(difference, *bar, found)) {
                hit = true;
                break;
            }
        }
        if (!hit)
            return true;
        if (static_cast<int>(marks.size()) == MaxBoardMarks)
            return false;
        marks.emplace_back(found.x + origin.x, found.y + origin.y);
        ForEachOutlineRun(found, width, height, [&difference, height](int y, int left, int right) {
            for (int x = left; x <= right; ++x)
                difference.SetPixelColor(x, height - 1 - y, MarkOutlineColour);
        });
    }
}

} // namespace

bool CollectBoardMarks(const CxImage& board, const CxImage& reference, const MarkBarPictures& bars, PixelPoint origin,
                       BoardMarkList& marks)
{
    if (CurrentPixelRoute() == PixelRoute::Fast && BoardMasksServe(board, bars))
        return CollectMarksOnMasks(board, reference, bars, origin, marks);
    // Each difference picture is made in the same block, scan after scan (user-interface thread only).
    static CxImage difference;
    DiffBitmapsInto(board, reference, difference, BoardDiffThreshold, 0, 0);
    if (!difference.IsValid())
        return true;
    return CollectMarksOnPicture(difference, bars, origin, marks);
}

void FindBoardMarks(const CxImage& board, PixelPoint origin, BoardMarkList& marks)
{
    marks.clear();
    const MarkBarPictures bars{TemplatePicture(MarkBars[0]), TemplatePicture(MarkBars[1])};
    for (int reference : ReferenceBoards) {
        const CxImage* picture = TemplatePicture(reference);
        if (!picture)
            continue;
        if (!CollectBoardMarks(board, *picture, bars, origin, marks))
            marks.clear();
        if (!marks.empty())
            return;
    }
}

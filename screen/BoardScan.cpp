#include "screen/BoardScan.h"

#include "screen/BoardTables.h"
#include "toolkit/DiffPicture.h"
#include "toolkit/TemplatePictures.h"
#include "toolkit/TemplateSearch.h"

namespace {

// The region frame's colour, drawn round a found place so that it is not found again.
const RgbQuad BlotColour = RgbQuadOf(MakeColorRef(0, 255, 0));

// The outline of the square (x0, y0)-(x1, y1), edges included, in picture coordinates (y from the top).
void DrawOutline(CxImage& picture, int x0, int y0, int x1, int y1)
{
    const long height = static_cast<long>(picture.GetHeight());
    for (int x = x0; x <= x1; ++x) {
        picture.SetPixelColor(x, height - 1 - y0, BlotColour);
        picture.SetPixelColor(x, height - 1 - y1, BlotColour);
    }
    for (int y = y0; y <= y1; ++y) {
        picture.SetPixelColor(x0, height - 1 - y, BlotColour);
        picture.SetPixelColor(x1, height - 1 - y, BlotColour);
    }
}

// The bar places of one difference picture; false when there are more than MaxBoardMarks.
bool CollectMarks(CxImage& difference, PixelPoint origin, BoardMarkList& marks)
{
    const CxImage* bars[2] = {TemplatePicture(MarkBars[0]), TemplatePicture(MarkBars[1])};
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
        DrawOutline(difference, found.x - MarkBlotHalfSize, found.y - MarkBlotHalfSize, found.x + MarkBlotHalfSize,
                    found.y + MarkBlotHalfSize);
    }
}

} // namespace

void FindBoardMarks(const CxImage& board, PixelPoint origin, BoardMarkList& marks)
{
    marks.clear();
    // Each difference picture is made in the same block, scan after scan (user-interface thread only).
    static CxImage difference;
    for (int reference : ReferenceBoards) {
        const CxImage* picture = TemplatePicture(reference);
        if (!picture)
            continue;
        DiffBitmapsInto(board, *picture, difference, BoardDiffThreshold, 0, 0);
        if (!difference.IsValid())
            continue;
        if (!CollectMarks(difference, origin, marks))
            marks.clear();
        if (!marks.empty())
            return;
    }
}

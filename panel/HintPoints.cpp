#include "panel/HintPoints.h"

#include <algorithm>

#include "game/RegionIndex.h"

namespace {

// Indices 20 to 43: the buttons and bars, each with a point of its own (the paint recognises
// the hinted region by its point).
constexpr PixelPoint ButtonPoints[] = {
    {60, 60}, {60, 63}, {60, 62}, {60, 61}, {50, 60}, {51, 60}, {52, 60}, {53, 60},
    {55, 60}, {54, 60}, {57, 60}, {56, 60}, {68, 60}, {69, 60}, {70, 60}, {67, 60},
    {66, 60}, {58, 60}, {65, 60}, {64, 60}, {62, 60}, {59, 60}, {63, 60}, {61, 60},
};
constexpr int FirstButtonIndex = 20;
constexpr int LastButtonIndex = 43;
constexpr int FirstDismissIndex = 12;

} // namespace

bool g_blinkPhase = false;
int g_paintsSinceHint = 0;
PixelPoint g_prevHintPoint{0, 0};

HintPointTable InitPositionTable()
{
    HintPointTable table;
    table.fill(PixelPoint{60, 80});
    for (int i = 0; i <= 11; ++i)
        table[i] = {(i % 4 + 1) * 16, i / 4 * 16 + 8};
    table[FirstDismissIndex] = {60, 60};
    for (int i = FirstButtonIndex; i <= LastButtonIndex; ++i)
        table[i] = ButtonPoints[i - FirstButtonIndex];
    return table;
}

PixelPoint ThumbSize(const PixelRect& capture)
{
    const int width = capture.right - capture.left + 1;
    const int height = capture.bottom - capture.top + 1;
    return {std::min(width, ThumbMaxWidth), std::min(height, ThumbMaxHeight)};
}

PixelPoint HintPointOf(const ClickList& clicks, const HintPointTable& table, const PixelRect& capture,
                       const PixelPoint& enginePoint)
{
    if (clicks.empty())
        return NoHintPoint;
    const int code = clicks.front();
    if (code == RegionEnginePoint) {
        const double width = capture.right - capture.left + 1;
        const double height = capture.bottom - capture.top + 1;
        const PixelPoint thumb = ThumbSize(capture);
        return {static_cast<int>(thumb.x / width * (enginePoint.x - capture.left) + ThumbOrigin.x),
                static_cast<int>(thumb.y / height * (enginePoint.y - capture.top) + ThumbOrigin.y)};
    }
    if (code < 0 || code >= DisplayPoints)
        return NoHintPoint;
    return table[code];
}

DisplayPicture ChooseDisplayPicture(const CString& state, const PixelPoint& hint, const HintPointTable& table)
{
    for (int i = FirstDismissIndex; i <= RegionPlayAgain; ++i) {
        if (state[i] == 'X')
            return {DisplayPicture::Snapshot, i};
    }
    for (int i = FirstButtonIndex; i <= LastButtonIndex; ++i) {
        if (state[i] == 'X' && table[i] == hint)
            return {DisplayPicture::Snapshot, i};
    }
    for (int region : {RegionSelectDone, RegionBoardSelect, RegionTradeDialog, RegionTradePartner}) {
        if (state[region] == 'X')
            return {DisplayPicture::Miniature, region};
    }
    return {};
}

void NoteNewHint(const PixelPoint& hint)
{
    g_paintsSinceHint = 0;
    if (hint != g_prevHintPoint)
        g_blinkPhase = false;
    g_prevHintPoint = hint;
}

bool PaintHintMarker(PixelPoint& hint, bool alwaysHint)
{
    bool drawn = false;
    if (hint.x >= 0 && hint.y >= 0) {
        drawn = !g_blinkPhase || !alwaysHint;
        if (g_paintsSinceHint > 5 || !alwaysHint)
            hint = NoHintPoint;
    }
    ++g_paintsSinceHint;
    g_blinkPhase = !g_blinkPhase;
    return drawn;
}

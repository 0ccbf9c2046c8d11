#include "screen/GameScreen.h"

#include "game/ReaderSignals.h"
#include "screen/AnchorSearch.h"
#include "screen/RegionTable.h"
#include "toolkit/Geometry.h"
#include "toolkit/PictureRegions.h"
#include "toolkit/SnapshotPicture.h"
#include "toolkit/TemplateSearch.h"

namespace {

// Searches the templates first to last - 1 of the region's list in `rect`; the first found gives
// its centre in `hit`.
bool FindAnyTemplate(int region, int first, int last, const PixelRect& rect, PixelPoint& hit)
{
    for (int i = first; i < last; ++i) {
        if (FindResTemplateInPicture(SnapshotPicture(), RegionLayouts[region].templates[i], hit, rect))
            return true;
    }
    return false;
}

char Answer(bool found)
{
    g_colorTolerance = DefaultColorTolerance;
    return found ? 'X' : '.';
}

} // namespace

GameScreen::GameScreen()
{
    for (PixelRect& rect : m_regions)
        rect = RegionResetRect;
}

void GameScreen::LayoutRegions()
{
    for (int region = 0; region < RegionCount; ++region)
        m_regions[region] = RegionRectAt(region, m_anchorX, m_anchorY);
    for (int player = 0; player < PlayerClickPointCount; ++player) {
        g_playerClickPoints[player] = {m_anchorX + PlayerClickOffsets[player].x,
                                       m_anchorY + PlayerClickOffsets[player].y};
    }
}

char GameScreen::TestTemplates(int region)
{
    const int count = RegionTemplateCount(region);
    if (count == 0 || m_regions[region] == RegionResetRect)
        return '.';
    if (RegionLayouts[region].tolerance != DefaultColorTolerance)
        g_colorTolerance = RegionLayouts[region].tolerance;
    PixelPoint hit;
    return Answer(FindAnyTemplate(region, 0, count, m_regions[region], hit));
}

char GameScreen::TestRegion(int region)
{
    switch (region) {
    case RegionClose:
        return TestRegion13();
    case RegionPlayAgain:
        return TestRegion20();
    case RegionWideButton:
        return TestRegion41();
    default:
        return region >= 0 && region < RegionCount ? TestTemplates(region) : '.';
    }
}

// The Close button: its own look about the table's rectangle, or else its side look near the
// anchor; the rectangle follows what was found, for the click.
char GameScreen::TestRegion13()
{
    const RegionLayout& close = RegionLayouts[RegionClose];
    PixelPoint hit;
    g_colorTolerance = close.tolerance;
    if (FindAnyTemplate(RegionClose, 0, close.secondFrom, m_regions[RegionClose], hit)) {
        m_regions[RegionClose] = OffsetRectBy(CloseFoundRect, hit);
        return Answer(true);
    }
    m_regions[RegionClose] = OffsetRectBy(CloseSideSearchRect, GetAnchor());
    g_colorTolerance = close.secondTolerance;
    if (FindAnyTemplate(RegionClose, close.secondFrom, RegionTemplateCount(RegionClose), m_regions[RegionClose], hit)) {
        m_regions[RegionClose] = OffsetRectBy(CloseSideFoundRect, hit);
        return Answer(true);
    }
    return Answer(false);
}

// The play-again button: its own look, or else the anchor mark with its colours, right of which
// the button then stands.
char GameScreen::TestRegion20()
{
    const RegionLayout& playAgain = RegionLayouts[RegionPlayAgain];
    PixelPoint hit;
    g_colorTolerance = playAgain.tolerance;
    if (FindAnyTemplate(RegionPlayAgain, 0, playAgain.secondFrom, m_regions[RegionPlayAgain], hit))
        return Answer(true);
    g_colorTolerance = playAgain.secondTolerance;
    m_regions[RegionPlayAgain] = OffsetRectBy(PlayAgainMarkSearchRect, GetAnchor());
    if (FindAnchorMark(SnapshotPicture(), m_regions[RegionPlayAgain], hit) &&
        ConfirmAnchorMark(SnapshotPicture(), hit)) {
        m_regions[RegionPlayAgain] = OffsetRectBy(PlayAgainMarkFoundRect, hit);
        return Answer(true);
    }
    return Answer(false);
}

char GameScreen::TestRegion41()
{
    const char answer = TestTemplates(RegionWideButton);
    if (answer == 'X')
        g_markClickFlag = WideButtonMarkClickFlag;
    return answer;
}

char GameScreen::TestRegion14() { return TestTemplates(14); }
char GameScreen::TestRegion15() { return TestTemplates(15); }
char GameScreen::TestRegion16() { return TestTemplates(16); }
char GameScreen::TestRegion17() { return TestTemplates(17); }
char GameScreen::TestRegion19() { return TestTemplates(19); }
char GameScreen::TestRegion21() { return TestTemplates(21); }
char GameScreen::TestRegion22() { return TestTemplates(22); }
char GameScreen::TestRegion23() { return TestTemplates(23); }
char GameScreen::TestRegion24() { return TestTemplates(24); }
char GameScreen::TestRegion25() { return TestTemplates(25); }
char GameScreen::TestRegion26() { return TestTemplates(26); }
char GameScreen::TestRegion27() { return TestTemplates(27); }
char GameScreen::TestRegion28() { return TestTemplates(28); }
char GameScreen::TestRegion29() { return TestTemplates(29); }
char GameScreen::TestRegion30() { return TestTemplates(30); }
char GameScreen::TestRegion31() { return TestTemplates(31); }
char GameScreen::TestRegion32() { return TestTemplates(32); }
char GameScreen::TestRegion33() { return TestTemplates(33); }
char GameScreen::TestRegion34() { return TestTemplates(34); }
char GameScreen::TestRegion35() { return TestTemplates(35); }
char GameScreen::TestRegion36() { return TestTemplates(36); }
char GameScreen::TestRegion37() { return TestTemplates(37); }
char GameScreen::TestRegion38() { return TestTemplates(38); }
char GameScreen::TestRegion39() { return TestTemplates(39); }
char GameScreen::TestRegion40() { return TestTemplates(40); }
char GameScreen::TestRegion42() { return TestTemplates(42); }
char GameScreen::TestRegion43() { return TestTemplates(43); }
char GameScreen::TestRegion45() { return TestTemplates(45); }
char GameScreen::TestRegion46() { return TestTemplates(46); }
char GameScreen::TestRegion47() { return TestTemplates(47); }
char GameScreen::TestRegion48() { return TestTemplates(48); }
char GameScreen::TestRegion49() { return TestTemplates(49); }
char GameScreen::TestRegion50() { return TestTemplates(50); }
char GameScreen::TestRegion51() { return TestTemplates(51); }
char GameScreen::TestRegion52() { return TestTemplates(52); }
char GameScreen::TestRegion53() { return TestTemplates(53); }
char GameScreen::TestRegion54() { return TestTemplates(54); }
char GameScreen::TestRegion55() { return TestTemplates(55); }
char GameScreen::TestRegion56() { return TestTemplates(56); }
char GameScreen::TestRegion57() { return TestTemplates(57); }

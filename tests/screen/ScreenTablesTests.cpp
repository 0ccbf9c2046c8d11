#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "recognition/GlyphTemplates.h"
#include "screen/BoardTables.h"
#include "screen/LocationFacts.h"
#include "screen/NumberReaders.h"
#include "screen/RegionTable.h"
#include "screen/ScreenTemplates.h"

namespace {

int Width(const PixelRect& rect) { return rect.right - rect.left + 1; }
int Height(const PixelRect& rect) { return rect.bottom - rect.top + 1; }

bool Inside(const PixelRect& inner, const PixelRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Fits the template into the rectangle searched for it; fails the test when the template is unknown.
void ExpectFits(int region, int id, const PixelRect& searched)
{
    const ScreenTemplate* entry = FindScreenTemplate(id);
    ASSERT_NE(entry, nullptr) << "region " << region << " template " << id;
    EXPECT_LE(entry->width, Width(searched)) << "region " << region << " template " << id;
    EXPECT_LE(entry->height, Height(searched)) << "region " << region << " template " << id;
}

} // namespace

TEST(RegionTable, LaysOutFromTheAnchor)
{
    struct Case {
        int region;
        PixelRect expected;
    };
    const Case cases[] = {
        {RegionPlayers, {462, 527, 579, 557}},       {RegionPlayer1Panel, {517, 119, 529, 131}},
        {RegionDismissCorner, {-30, 624, 16, 665}},  {RegionSpareSquare, {188, 326, 213, 351}},
        {RegionClose, {549, 502, 675, 590}},          {RegionPlayAgain, {667, 557, 777, 590}},
        {RegionSpare0, RegionResetRect},              {RegionSpare11, RegionResetRect},
        {RegionTokens, RegionResetRect},              {RegionEnginePoint, RegionResetRect},
        {-1, RegionResetRect},                        {RegionCount, RegionResetRect},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegionRectAt(c.region, 100, 300), c.expected) << "region " << c.region;
}

TEST(RegionTable, PlayerClickPointsLieBesideTheAnchor)
{
    const PixelPoint expected[PlayerClickPointCount] = {{635, 260}, {654, 303}, {635, 346}};
    for (int i = 0; i < PlayerClickPointCount; ++i) {
        EXPECT_EQ(100 + PlayerClickOffsets[i].x, expected[i].x);
        EXPECT_EQ(300 + PlayerClickOffsets[i].y, expected[i].y);
    }
}

TEST(RegionTable, TestedRegionsAreExactlyThoseOfTheReadingOrder)
{
    std::set<int> ordered(std::begin(RegionTestOrder), std::end(RegionTestOrder));
    EXPECT_EQ(ordered.size(), static_cast<size_t>(RegionTestCount));
    for (int region = 0; region < RegionCount; ++region) {
        const bool tested = RegionLayouts[region].tolerance > 0;
        EXPECT_EQ(tested, ordered.count(region) == 1) << "region " << region;
        EXPECT_EQ(tested, RegionTemplateCount(region) > 0) << "region " << region;
        if (tested) {
            EXPECT_TRUE(RegionLayouts[region].laidOut) << "region " << region;
        }
    }
    for (int never : {0, 5, 11, 12, 18, 44, 58, 59})
        EXPECT_EQ(RegionLayouts[never].tolerance, 0) << "region " << never;
}

TEST(RegionTable, EveryTemplateFitsTheRectangleItIsSearchedIn)
{
    for (int region = 0; region < RegionCount; ++region) {
        const RegionLayout& layout = RegionLayouts[region];
        const int count = RegionTemplateCount(region);
        for (int i = 0; i < count; ++i) {
            PixelRect searched = layout.offsets;
            if (layout.secondFrom > 0 && i >= layout.secondFrom)
                searched = region == RegionClose ? CloseSideSearchRect : PlayAgainMarkSearchRect;
            ExpectFits(region, layout.templates[i], searched);
        }
    }
}

TEST(RegionTable, TwoStageRegionsKeepTheirSecondSearch)
{
    EXPECT_EQ(RegionLayouts[RegionClose].tolerance, 100);
    EXPECT_EQ(RegionLayouts[RegionClose].templates[RegionLayouts[RegionClose].secondFrom], IDB_CLOSE_SIDE_1);
    EXPECT_EQ(RegionLayouts[RegionClose].secondTolerance, 25);
    EXPECT_EQ(RegionLayouts[RegionPlayAgain].templates[RegionLayouts[RegionPlayAgain].secondFrom],
              AnchorMarks[0]);
    EXPECT_EQ(RegionLayouts[RegionPlayAgain].secondTolerance, AnchorMarkTolerance);
    EXPECT_EQ(RegionLayouts[RegionThirdPlayer].tolerance, 35);
    EXPECT_EQ(Width(CloseFoundRect), 103);
    EXPECT_EQ(Width(CloseSideSearchRect), 129);
    EXPECT_EQ(Height(CloseSideSearchRect), 55);
    for (int region = 0; region < RegionCount; ++region) {
        if (region != RegionClose && region != RegionPlayAgain) {
            EXPECT_EQ(RegionLayouts[region].secondFrom, 0) << "region " << region;
        }
    }
}

TEST(ScreenTemplates, NumbersAreUniqueAndSizesAreThoseOfTheGame)
{
    std::set<int> ids;
    for (const ScreenTemplate& entry : ScreenTemplates) {
        EXPECT_TRUE(ids.insert(entry.id).second) << "template " << entry.id;
        EXPECT_GT(entry.width, 0);
        EXPECT_GT(entry.height, 0);
    }
    struct Case {
        int id;
        int width;
        int height;
    };
    const Case cases[] = {
        {988, 23, 23}, {998, 7, 23},  {997, 6, 25},   {996, 7, 25},   {175, 13, 13},  {254, 12, 27},
        {213, 23, 13}, {182, 3, 33},  {189, 154, 5},  {228, 7, 7},    {186, 10, 11},  {204, 459, 458},
        {256, 459, 458}, {197, 30, 7}, {205, 7, 31},  {244, 19, 19},  {212, 17, 17},
    };
    for (const Case& c : cases) {
        const ScreenTemplate* entry = FindScreenTemplate(c.id);
        ASSERT_NE(entry, nullptr) << "template " << c.id;
        EXPECT_EQ(entry->width, c.width) << "template " << c.id;
        EXPECT_EQ(entry->height, c.height) << "template " << c.id;
    }
    EXPECT_EQ(FindScreenTemplate(156), nullptr);
    EXPECT_EQ(FindScreenTemplate(0), nullptr);
}

TEST(ScreenTemplates, SamePixelGroupsHoldOneSizeAndNoTemplateTwice)
{
    std::set<int> grouped;
    for (const SamePixelsGroup& group : SamePixelsGroups) {
        ASSERT_GE(group.count, 2);
        const ScreenTemplate* first = FindScreenTemplate(group.ids[0]);
        ASSERT_NE(first, nullptr);
        for (int i = 0; i < group.count; ++i) {
            const ScreenTemplate* entry = FindScreenTemplate(group.ids[i]);
            ASSERT_NE(entry, nullptr) << "template " << group.ids[i];
            EXPECT_EQ(entry->width, first->width) << "template " << group.ids[i];
            EXPECT_EQ(entry->height, first->height) << "template " << group.ids[i];
            EXPECT_TRUE(grouped.insert(group.ids[i]).second) << "template " << group.ids[i];
            EXPECT_EQ(SamePixelsLeader(group.ids[i]), group.ids[0]);
        }
    }
    EXPECT_EQ(SamePixelsLeader(231), 203);
    EXPECT_EQ(SamePixelsLeader(210), 207);
    EXPECT_EQ(SamePixelsLeader(237), 229);
    EXPECT_EQ(SamePixelsLeader(213), 213);
    EXPECT_EQ(SamePixelsLeader(204), 204);
}

TEST(LocationFacts, FallbackAndAnchorTemplatesAreKnown)
{
    for (const FallbackMarks& marks : FallbackMarkTable) {
        for (int i = 0; i < marks.count; ++i)
            EXPECT_NE(FindScreenTemplate(marks.templates[i]), nullptr) << "template " << marks.templates[i];
    }
    for (int id : AnchorMarks)
        EXPECT_NE(FindScreenTemplate(id), nullptr) << "template " << id;
    EXPECT_EQ(FallbackMarkTable[1].anchorFromHit, (PixelPoint{-562, -276}));
    EXPECT_EQ(FallbackMarkTable[2].anchorFromHit, (PixelPoint{16, -228}));
    EXPECT_GE(Width(AnchorDarkBarRect) * Height(AnchorDarkBarRect), AnchorDarkBarMinCount);
    EXPECT_GE(Width(AnchorOrangeBelowRect) * Height(AnchorOrangeBelowRect), AnchorOrangeMinCount);
    EXPECT_EQ(AnchorOrangeColour & 0xFF, 0xFFu);
}

// Every rectangle holds at least the smallest glyph with a gap on each side, and no colour is within
// the tolerance of both the text and the background, so that each pixel is told apart.
TEST(NumberReaders, RectanglesHoldADigitAndTextStandsApartFromTheBackground)
{
    const std::pair<const char*, NumberReader> readers[] = {
        {"auction price", AuctionPriceReader}, {"auction bid", AuctionBidReader},
        {"game-over tokens", GameOverTokensReader}, {"game-over score", GameOverScoreReader},
        {"token count", TokenCountReader},
    };
    int smallestWidth = 1000;
    int smallestRows = 1000;
    for (int number = 1; number <= kGlyphTemplateCount; ++number) {
        smallestWidth = std::min(smallestWidth, GlyphTemplateWidth(number));
        smallestRows = std::min(smallestRows, GlyphTemplateRows(number));
    }
    ASSERT_GT(smallestRows, 0);
    for (const auto& [name, reader] : readers) {
        std::vector<NumberRect> rects{reader.first};
        if (reader.hasSecond)
            rects.push_back(reader.second);
        for (const NumberRect& rect : rects) {
            EXPECT_GE(Width(rect.offsets), smallestWidth + 2 * NumberReaderGap) << name;
            EXPECT_GE(Height(rect.offsets), smallestRows) << name;
            EXPECT_GE(rect.tolerance, 0) << name;
            int widest = 0;
            for (int shift : {0, 8, 16}) {
                const int text = static_cast<int>((rect.textColour >> shift) & 0xFF);
                const int background = static_cast<int>((rect.backgroundColour >> shift) & 0xFF);
                widest = std::max(widest, std::abs(text - background));
            }
            EXPECT_GT(widest, 2 * rect.tolerance) << name;
        }
    }
}

TEST(BoardTables, ProbesLandWhereTheOffsetsPutThem)
{
    EXPECT_EQ(TradeProbeOffsets[0].x + TradeColumnStep, 261);
    EXPECT_EQ(TradeProbeOffsets[0].y, -74);
    EXPECT_EQ(PanelProbeOffsets[0].y + PanelRows[2].offset, -72);
    EXPECT_EQ(PanelRows[3].offset, 129);
    EXPECT_EQ(PanelRows[3].region, RegionPlayer4Panel);
    EXPECT_EQ(Width(BoardCaptureRect), BoardWidth);
    EXPECT_EQ(Height(BoardCaptureRect), BoardHeight);
}

TEST(BoardTables, StreetBarsLieInTheirSquaresOnTheRing)
{
    const PixelRect board{0, 0, BoardWidth - 1, BoardHeight - 1};
    for (int i = 0; i < BoardStreetCount; ++i) {
        const BoardStreetCell& cell = BoardStreetCells[i];
        EXPECT_TRUE(Inside(cell.square, board)) << "street " << i;
        EXPECT_TRUE(Inside(cell.bar, cell.square)) << "street " << i;
        EXPECT_FALSE(Overlap(cell.square, BoardCentreRect)) << "street " << i;
        const bool across = Width(cell.bar) == 30 && Height(cell.bar) == 7;
        const bool down = Width(cell.bar) == 7 && Height(cell.bar) == 31;
        EXPECT_TRUE(across || down) << "street " << i;
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(cell.square, BoardStreetCells[j].square)) << "streets " << j << ", " << i;
    }
}

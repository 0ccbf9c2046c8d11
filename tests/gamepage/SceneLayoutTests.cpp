#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "recognition/GlyphTemplates.h"
#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "screen/LocationFacts.h"
#include "screen/NumberReaders.h"
#include "screen/RegionTable.h"
#include "screen/ScreenTemplates.h"
#include "tests/gamepage/GlyphCut.h"
#include "tests/gamepage/PageCanvas.h"
#include "tests/gamepage/Scenario.h"
#include "tests/gamepage/SceneLayout.h"

namespace
{

// Every template as a solid picture of its own colour (its number), at its table size.
class SolidPictures : public PictureSource
{
public:
    const PagePixels* Picture(int id) override
    {
        auto found = m_pictures.find(id);
        if (found != m_pictures.end())
            return &found->second;
        const ScreenTemplate* info = FindScreenTemplate(id);
        if (!info)
            return nullptr;
        PagePixels& pixels = m_pictures[id];
        pixels.Allocate(info->width, info->height);
        for (int y = 0; y < info->height; ++y) {
            for (int x = 0; x < info->width; ++x)
                pixels.SetColour(x, y, ColourOf(id));
        }
        return &pixels;
    }
    static unsigned ColourOf(int id) { return 0xC0C0C0u ^ static_cast<unsigned>(id); }

private:
    std::map<int, PagePixels> m_pictures;
};

PagePixels Paint(const Scene& scene)
{
    SolidPictures pictures;
    PagePixels canvas;
    canvas.Allocate(PageWidth, ChromePageHeight);
    PaintPageItems(LayOutScene(scene, PageWidth, ChromePageHeight), pictures, canvas);
    return canvas;
}

Scene ParseOneScene(const std::string& body)
{
    ScenarioParseResult result = ParseScenario("scene s\n" + body);
    EXPECT_TRUE(result.ok) << result.message;
    return result.ok ? result.scenario.scenes[0] : Scene{};
}

TEST(SceneLayout, NumbersAreCutIntoTheRunTablesGlyphs)
{
    struct Case {
        NumberPlace place;
        unsigned value;
        GlyphFont font;
    };
    const Case cases[] = {
        {NumberPlace::AuctionPrice, 120, GlyphFont::Tall},
        {NumberPlace::AuctionBid, 4856, GlyphFont::Tall},
        {NumberPlace::GameOverTokens, 1234567890, GlyphFont::Short},
        {NumberPlace::GameOverScore, 8, GlyphFont::Short},
        {NumberPlace::GameOverTokensDark, 306, GlyphFont::Tall},
        {NumberPlace::GameOverScoreDark, 97, GlyphFont::Short},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.numbers.push_back(SceneNumber{c.place, c.value, c.font});
        PagePixels canvas = Paint(scene);
        const NumberRect& place = NumberPlaceRect(c.place);
        PixelRect rect{scene.anchor.x + place.offsets.left, scene.anchor.y + place.offsets.top,
                       scene.anchor.x + place.offsets.right, scene.anchor.y + place.offsets.bottom};
        std::string digits = std::to_string(c.value);
        auto glyphs = CutGlyphs(canvas, rect, place.textColour);
        ASSERT_EQ(glyphs.size(), digits.size()) << digits;
        int rows = c.font == GlyphFont::Tall ? 14 : 10;
        for (size_t i = 0; i < digits.size(); ++i)
            EXPECT_EQ(glyphs[i], GlyphTemplateRuns(FindGlyphTemplate(digits[i], rows))) << digits << " glyph " << i;
        // Only the two colours in the rectangle.
        for (int y = rect.top; y <= rect.bottom; ++y) {
            for (int x = rect.left; x <= rect.right; ++x) {
                unsigned colour = canvas.ColourAt(x, y);
                ASSERT_TRUE(colour == place.textColour || colour == place.backgroundColour) << x << "," << y;
            }
        }
    }
}

TEST(SceneLayout, NumbersThatCannotBeDrawnAreRefused)
{
    struct Case {
        SceneNumber number;
        const char* error;
    };
    const Case cases[] = {
        {{NumberPlace::AuctionPrice, 17, GlyphFont::Tall}, "no digit 7"},
        {{NumberPlace::GameOverScore, 90, GlyphFont::Tall}, "no digit 9"},
        {{NumberPlace::AuctionPrice, 12345680, GlyphFont::Tall}, "does not fit"},
    };
    for (const Case& c : cases) {
        std::vector<PageItem> items;
        std::string error;
        EXPECT_FALSE(LayOutNumber(PixelPoint{140, 220}, c.number, items, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(items.empty());
    }
}

TEST(SceneLayout, EveryTemplateLiesInsideTheRectangleItIsSearchedIn)
{
    const PixelPoint anchor{140, 220};
    int checked = 0;
    for (int region = 0; region < RegionCount; ++region) {
        int count = region == RegionPlayAgain ? RegionLayouts[region].secondFrom : RegionTemplateCount(region);
        for (int i = 0; i < count; ++i) {
            int id = RegionLayouts[region].templates[i];
            PixelRect placed = RegionTemplateRect(anchor, SceneRegion{region, id});
            bool side = id == IDB_CLOSE_SIDE_1 || id == IDB_CLOSE_SIDE_2;
            PixelRect within =
                side ? PixelRect{anchor.x + CloseSideSearchRect.left, anchor.y + CloseSideSearchRect.top,
                                 anchor.x + CloseSideSearchRect.right, anchor.y + CloseSideSearchRect.bottom}
                     : RegionRectAt(region, anchor.x, anchor.y);
            const ScreenTemplate* info = FindScreenTemplate(id);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(placed.right - placed.left, info->width);
            EXPECT_EQ(placed.bottom - placed.top, info->height);
            EXPECT_GE(placed.left, within.left) << "region " << region << " template " << id;
            EXPECT_GE(placed.top, within.top) << "region " << region << " template " << id;
            EXPECT_LE(placed.right - 1, within.right) << "region " << region << " template " << id;
            EXPECT_LE(placed.bottom - 1, within.bottom) << "region " << region << " template " << id;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 75); // 43 tested regions; region 20's anchor marks are drawn as the anchor
}

TEST(SceneLayout, DimmedBoardKeepsOnlyTheHighlightedBarsAndTheCellsShowOwners)
{
    Scene scene = ParseOneScene("board 204 dim 2 19\n"
                                "panel 3 4\n"
                                "trade right 9 10*\n"
                                "region 38\n");
    PagePixels canvas = Paint(scene);
    const unsigned board = SolidPictures::ColourOf(204);
    const unsigned dimmed = (board >> 1) & 0x7F7F7F;
    PixelPoint origin{scene.anchor.x + BoardCaptureRect.left, scene.anchor.y + BoardCaptureRect.top};

    for (int street : {2, 19}) {
        const PixelRect& bar = BoardStreetCells[street].bar;
        for (int y = bar.top; y <= bar.bottom; ++y) {
            for (int x = bar.left; x <= bar.right; ++x)
                ASSERT_EQ(canvas.ColourAt(origin.x + x, origin.y + y), board) << street;
        }
        EXPECT_EQ(canvas.ColourAt(origin.x + bar.left - 1, origin.y + bar.top), dimmed);
        EXPECT_EQ(canvas.ColourAt(origin.x + bar.left, origin.y + bar.bottom + 1), dimmed);
    }
    const PixelRect& unlit = BoardStreetCells[3].bar;
    EXPECT_EQ(canvas.ColourAt(origin.x + unlit.left, origin.y + unlit.top), dimmed);

    // Cells: white where owned or listed, light green where marked, never white elsewhere.
    auto whiteAround = [&](PixelPoint probe) {
        int count = 0;
        for (int dy = -CellProbeHalfSize; dy <= CellProbeHalfSize; ++dy) {
            for (int dx = -CellProbeHalfSize; dx <= CellProbeHalfSize; ++dx)
                count += canvas.ColourAt(probe.x + dx, probe.y + dy) == CellWhite;
        }
        return count;
    };
    for (int street = 0; street < BoardStreetCount; ++street) {
        PixelPoint panel{scene.anchor.x + PanelProbeOffsets[street].x,
                         scene.anchor.y + PanelProbeOffsets[street].y + PanelRows[2].offset};
        EXPECT_EQ(whiteAround(panel) >= WhiteCellMinCount, street == 4) << street;
        PixelPoint card{scene.anchor.x + TradeProbeOffsets[street].x + TradeColumnStep,
                        scene.anchor.y + TradeProbeOffsets[street].y};
        EXPECT_EQ(whiteAround(card) >= WhiteCellMinCount, street == 9) << street;
        EXPECT_EQ(canvas.ColourAt(card.x, card.y) == MarkedCardColour, street == 10) << street;
    }

    // The region's template covers its centred place, on the button plate.
    PixelRect placed = RegionTemplateRect(scene.anchor, scene.regions[0]);
    EXPECT_EQ(canvas.ColourAt(placed.left, placed.top), SolidPictures::ColourOf(IDB_SELECT_DONE_1));
    EXPECT_EQ(canvas.ColourAt(placed.left - 1, placed.top), ButtonPlateColour);
}

TEST(SceneLayout, AnchorMarkAndPageIconStandWhereTheReaderLooks)
{
    Scene scene;
    scene.anchor = PixelPoint{150, 230};
    PagePixels canvas = Paint(scene);
    const ScreenTemplate* mark = FindScreenTemplate(IDB_ANCHOR_MARK_1);
    // The mark's centre, as the template search reports it, is the anchor.
    int left = scene.anchor.x - mark->width / 2;
    int top = scene.anchor.y - mark->height / 2;
    EXPECT_EQ(canvas.ColourAt(left, top), SolidPictures::ColourOf(IDB_ANCHOR_MARK_1));
    EXPECT_EQ(canvas.ColourAt(left + mark->width - 1, top + mark->height - 1),
              SolidPictures::ColourOf(IDB_ANCHOR_MARK_1));
    EXPECT_NE(canvas.ColourAt(left - 1, top), SolidPictures::ColourOf(IDB_ANCHOR_MARK_1));

    auto count = [&](PixelRect r, unsigned colour) {
        int n = 0;
        for (int y = r.top; y <= r.bottom; ++y) {
            for (int x = r.left; x <= r.right; ++x)
                n += canvas.ColourAt(scene.anchor.x + x, scene.anchor.y + y) == colour;
        }
        return n;
    };
    EXPECT_GE(count(AnchorDarkBarRect, AnchorDarkBarColour), AnchorDarkBarMinCount);
    EXPECT_GE(count(AnchorOrangeBelowRect, AnchorOrangeColour), AnchorOrangeMinCount);

    EXPECT_EQ(canvas.ColourAt(PageWidth - PageIconFromRight, PageIconTop), SolidPictures::ColourOf(PageIcon));

    scene.anchorMark = false;
    scene.pageIcon = false;
    canvas = Paint(scene);
    EXPECT_EQ(count(AnchorDarkBarRect, AnchorDarkBarColour), 0);
    EXPECT_EQ(canvas.ColourAt(PageWidth - PageIconFromRight, PageIconTop), PageBackgroundColour);
}

TEST(SceneLayout, FallbackMarkStandsWhereItsHitGivesTheAnchor)
{
    struct Case {
        int mark;
        PixelPoint centreFromAnchor;
    } cases[] = {{IDB_FALLBACK_MARK_1, {0, 0}},
                 {IDB_FALLBACK_OFFSET_MARK, {562, 276}},
                 {IDB_FALLBACK_LOW_MARK_2, {-16, 228}},
                 {IDB_CLOSE_SIDE_1, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mark " << c.mark);
        Scene scene;
        scene.anchor = PixelPoint{150, 230};
        scene.fallbackMark = c.mark;
        scene.anchorMark = false;
        PagePixels canvas = Paint(scene);
        const ScreenTemplate* mark = FindScreenTemplate(c.mark);
        int left = scene.anchor.x + c.centreFromAnchor.x - mark->width / 2;
        int top = scene.anchor.y + c.centreFromAnchor.y - mark->height / 2;
        EXPECT_EQ(canvas.ColourAt(left, top), SolidPictures::ColourOf(c.mark));
        EXPECT_EQ(canvas.ColourAt(left + mark->width - 1, top + mark->height - 1), SolidPictures::ColourOf(c.mark));
        EXPECT_NE(canvas.ColourAt(left - 1, top), SolidPictures::ColourOf(c.mark));
        // Neither the anchor mark nor its dark bar is drawn.
        EXPECT_NE(canvas.ColourAt(scene.anchor.x + AnchorDarkBarRect.left, scene.anchor.y), AnchorDarkBarColour);
        if (c.centreFromAnchor.x != 0) {
            EXPECT_NE(canvas.ColourAt(scene.anchor.x, scene.anchor.y), SolidPictures::ColourOf(IDB_ANCHOR_MARK_1));
        }
    }
}

TEST(SceneLayout, ScenesThatCannotBePaintedAreNamed)
{
    struct Case {
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {"region 21 170\nregion 22 170\n", "region 22 has no template 170"},
        {"region 12\n", "region 12 has no template"},
        {"region 20 998\n", "region 20 has no template 998"},
        {"region 51\nregion 53\n", "region 51 and region 53 lie on each other"},
        {"number auction-price 7\n", "no digit 7"},
        {"region 51\nnumber auction-price 10\n", "region 51 and a number lie on each other"},
    };
    for (const Case& c : cases) {
        ScenarioParseResult result = ParseScenario(std::string("scene broken\n") + c.body);
        ASSERT_TRUE(result.ok) << c.body;
        std::string error = CheckScenarioLayout(result.scenario);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.body << " gave: " << error;
        EXPECT_NE(error.find("scene \"broken\""), std::string::npos) << error;
    }
}

} // namespace

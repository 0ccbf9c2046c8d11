// The board scan's fast route against the plain loop: the same marks in the same order, and the
// same answer at the cap, on the board of every scene of the shipped game and on seeded random
// boards; and a board on which an outline makes a bar fit above the place the search reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "screen/BoardScan.h"
#include "screen/BoardScanMasks.h"
#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "screen/MarkOutline.h"
#include "screen/SnapshotCut.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/DimmedBoards.h"
#include "tests/screen/SceneSnapshots.h"
#include "toolkit/PixelRoute.h"
#include "toolkit/TemplatePictures.h"
#include "toolkit/TemplateSearch.h"

namespace {

// One scan's result as text: whether it stayed within the cap, and the marks in order.
struct ScanResult {
    bool withinCap = true;
    std::string marks;
};

std::string MarkText(const BoardMarkList& marks)
{
    std::ostringstream text;
    for (const propHi& mark : marks)
        text << " " << mark.x << "," << mark.y;
    return text.str();
}

ScanResult CollectOnRoute(PixelRoute route, const CxImage& board, const CxImage& reference, const MarkBarPictures& bars,
                          PixelPoint origin)
{
    SetPixelRoute(route);
    BoardMarkList marks;
    ScanResult result;
    result.withinCap = CollectBoardMarks(board, reference, bars, origin, marks);
    result.marks = MarkText(marks);
    SetPixelRoute(PixelRoute::Fast);
    return result;
}

std::string FindOnRoute(PixelRoute route, const CxImage& board, PixelPoint origin)
{
    SetPixelRoute(route);
    BoardMarkList marks;
    FindBoardMarks(board, origin, marks);
    SetPixelRoute(PixelRoute::Fast);
    return MarkText(marks);
}

// `picture` := a width x height picture of one colour (0x00BBGGRR).
void FillPicture(CxImage& picture, int width, int height, ColorRef colour)
{
    ASSERT_TRUE(picture.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24, 0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixelColorRef(x, y, colour);
}

// Paints `rect` (y from the top, edges included, clipped) of `picture` with `colour`.
void PaintRect(CxImage& picture, const PixelRect& rect, ColorRef colour)
{
    const int height = static_cast<int>(picture.GetHeight());
    for (int y = std::max(rect.top, 0); y <= std::min(rect.bottom, height - 1); ++y)
        for (int x = std::max(rect.left, 0); x <= std::min(rect.right, static_cast<int>(picture.GetWidth()) - 1); ++x)
            picture.SetPixelColorRef(x, height - 1 - y, colour);
}

class BoardScanRouteTest : public ::testing::Test {
protected:
    void SetUp() override { InstallArtTemplates(); }
    void TearDown() override
    {
        SetPixelRoute(PixelRoute::Fast);
        g_colorTolerance = DefaultColorTolerance;
    }

    static MarkBarPictures ShippedBars() { return {TemplatePicture(MarkBars[0]), TemplatePicture(MarkBars[1])}; }
};

TEST_F(BoardScanRouteTest, ShippedBarsTakeTheFastRoute)
{
    CxImage board;
    ASSERT_TRUE(DimmedBoard(IDB_REFERENCE_BOARD_1, {}, board));
    EXPECT_TRUE(BoardMasksServe(board, ShippedBars()));
}

TEST_F(BoardScanRouteTest, EverySceneBoardGivesTheSameMarks)
{
    int scenesWithMarks = 0;
    for (const Scene& scene : ShippedScenario().scenes) {
        CxImage window;
        ASSERT_TRUE(PaintSceneWindow(scene, window)) << scene.name;
        const PixelPoint anchor = SceneAnchor(scene);
        const PixelRect rect{anchor.x + BoardCaptureRect.left, anchor.y + BoardCaptureRect.top,
                             anchor.x + BoardCaptureRect.right, anchor.y + BoardCaptureRect.bottom};
        CxImage board;
        ASSERT_TRUE(CutPictureRect(window, rect, board)) << scene.name;
        const PixelPoint origin{rect.left, rect.top};
        const std::string plain = FindOnRoute(PixelRoute::Plain, board, origin);
        EXPECT_EQ(FindOnRoute(PixelRoute::Fast, board, origin), plain) << scene.name;
        if (scene.board.reference != 0) {
            EXPECT_EQ(plain, MarkText(ExpectedBoardMarks(scene))) << scene.name;
        }
        scenesWithMarks += !plain.empty();
    }
    EXPECT_GE(scenesWithMarks, 3);
}

// A random board: a piece of a reference board dimmed but for up to 40 places, most of them the
// size of a bar, some a pixel short or over in one direction, some larger, placed anywhere,
// against one another and against the edges; now and then all of it kept, and some places kept
// only nearly (within the difference threshold, or just beyond it).
struct RandomBoard {
    CxImage board;
    CxImage reference;
    PixelPoint origin;
};

void MakeRandomBoard(uint32_t seed, RandomBoard& made)
{
    std::mt19937 random(seed);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const CxImage* whole = TemplatePicture(seed % 2 ? IDB_REFERENCE_BOARD_2 : IDB_REFERENCE_BOARD_1);
    ASSERT_NE(whole, nullptr);
    // All of a large piece kept: a board equal to the reference, far over the cap.
    const bool allKept = seed % 25 == 5;
    const int width = uniform(allKept ? 60 : 16, 96);
    const int height = uniform(allKept ? 50 : 16, 80);
    const int left = uniform(0, BoardWidth - width);
    const int top = uniform(0, BoardHeight - height);
    ASSERT_TRUE(CutPictureRect(*whole, {left, top, left + width - 1, top + height - 1}, made.reference));
    made.origin = PixelPoint{uniform(-500, 500), uniform(-500, 500)};

    static const PixelPoint Sizes[] = {{30, 7}, {7, 31}, {29, 7}, {30, 6}, {6, 31},  {7, 30}, {31, 8},
                                       {8, 32}, {60, 7}, {7, 62}, {1, 1},  {45, 14}, {90, 40}};
    std::vector<PixelRect> kept;
    const int count = uniform(0, 40);
    for (int i = 0; i < count; ++i) {
        const PixelPoint size = Sizes[uniform(0, i % 3 ? 1 : 12)];
        int x = uniform(-size.x / 2, width - size.x / 2);
        int y = uniform(-size.y / 2, height - size.y / 2);
        switch (uniform(0, 5)) {
        case 0: // against the previous place, to its right or below it
            if (!kept.empty()) {
                const bool right = uniform(0, 1) != 0;
                x = right ? kept.back().right + 1 : kept.back().left;
                y = right ? kept.back().top : kept.back().bottom + 1;
            }
            break;
        case 1: // against an edge
            x = uniform(0, 1) ? 0 : width - size.x;
            break;
        case 2:
            y = uniform(0, 1) ? 0 : height - size.y;
            break;
        default:
            break;
        }
        kept.push_back({x, y, x + size.x - 1, y + size.y - 1});
    }
    if (allKept)
        kept.push_back({0, 0, width - 1, height - 1});
    ASSERT_TRUE(DimPicture(made.reference, kept, made.board));
    // Now and then a reference of another size: rows pair from the bottom, and pixels without a
    // partner stay.
    if (seed % 8 == 3) {
        const int otherWidth = std::clamp(width + uniform(-6, 6), 1, BoardWidth - left);
        const int otherHeight = std::clamp(height + uniform(-6, 6), 1, BoardHeight - top);
        ASSERT_TRUE(CutPictureRect(*whole, {left, top, left + otherWidth - 1, top + otherHeight - 1}, made.reference));
    }

    // Some kept places moved by a few levels, within the threshold or just beyond it.
    for (const PixelRect& place : kept) {
        if (uniform(0, 7) != 0)
            continue;
        const int delta = uniform(BoardDiffThreshold - 1, BoardDiffThreshold + 2);
        for (int y = std::max(place.top, 0); y <= std::min(place.bottom, height - 1); ++y) {
            uint8_t* row = made.board.GetBits(static_cast<uint32_t>(height - 1 - y));
            for (int x = std::max(place.left, 0); x <= std::min(place.right, width - 1); ++x) {
                uint8_t& channel = row[3 * x + uniform(0, 2)];
                channel = static_cast<uint8_t>(channel >= 128 ? channel - delta : channel + delta);
            }
        }
    }
}

TEST_F(BoardScanRouteTest, RandomBoardsGiveTheSameMarks)
{
    const MarkBarPictures bars = ShippedBars();
    int overCap = 0;
    int withMarks = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        RandomBoard random;
        MakeRandomBoard(seed, random);
        ASSERT_TRUE(BoardMasksServe(random.board, bars));
        const ScanResult plain = CollectOnRoute(PixelRoute::Plain, random.board, random.reference, bars, random.origin);
        const ScanResult fast = CollectOnRoute(PixelRoute::Fast, random.board, random.reference, bars, random.origin);
        ASSERT_EQ(fast.withinCap, plain.withinCap) << "seed " << seed;
        ASSERT_EQ(fast.marks, plain.marks) << "seed " << seed;
        overCap += !plain.withinCap;
        withMarks += !plain.marks.empty();
    }
    // The cases reach both ends: boards over the cap and boards with marks.
    EXPECT_GE(overCap, 10);
    EXPECT_GE(withMarks, 500);
}

TEST_F(BoardScanRouteTest, FullBoardsAtOtherTolerancesGiveTheSameMarks)
{
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        std::vector<PixelRect> kept;
        for (int i = 0; i < static_cast<int>(seed) * 4; ++i) {
            const BoardStreetCell& cell = BoardStreetCells[random() % BoardStreetCount];
            const int shift = static_cast<int>(random() % 3) - 1;
            kept.push_back({cell.bar.left + shift, cell.bar.top, cell.bar.right + shift, cell.bar.bottom});
        }
        CxImage board;
        ASSERT_TRUE(DimmedBoard(seed % 2 ? IDB_REFERENCE_BOARD_2 : IDB_REFERENCE_BOARD_1, kept, board));
        g_colorTolerance = static_cast<int>(seed % 4);
        const std::string plain = FindOnRoute(PixelRoute::Plain, board, PixelPoint{0, 0});
        EXPECT_EQ(FindOnRoute(PixelRoute::Fast, board, PixelPoint{0, 0}), plain) << "seed " << seed;
    }
}

// Green bars on a black reference: the difference picture is the board itself (no byte of it
// is within the threshold of 0 but 0), and the outline's green fits these bars, so an outline can
// complete a bar.
class OutlineColourBarsTest : public BoardScanRouteTest {
protected:
    static constexpr ColorRef Green = MakeColorRef(0, 255, 0);
    static constexpr ColorRef Grey = MakeColorRef(128, 128, 128);

    void SetUp() override
    {
        BoardScanRouteTest::SetUp();
        FillPicture(m_across, 7, 3, Green);
        FillPicture(m_down, 3, 9, Green);
    }

    MarkBarPictures Bars() const { return {&m_across, &m_down}; }

    CxImage m_across;
    CxImage m_down;
};

TEST_F(OutlineColourBarsTest, OutlineThatCompletesAnEarlierBarIsFoundNext)
{
    // The down bar at (20, 10); the across bar's place above and left of it lacks the one pixel
    // that the down bar's outline paints, the outline's top-left corner.
    CxImage reference;
    FillPicture(reference, 40, 30, 0);
    CxImage board;
    FillPicture(board, 40, 30, Grey);
    PaintRect(board, {20, 10, 22, 18}, Green);
    PaintRect(board, {13, 9, 19, 11}, Green);
    PaintRect(board, {18, 11, 18, 11}, 0);
    // The outline keeps a green bar green, so that bar is found again until the cap.
    std::string expected = " 21,14";
    for (int i = 1; i < MaxBoardMarks; ++i)
        expected += " 16,10";
    for (PixelRoute route : {PixelRoute::Plain, PixelRoute::Fast}) {
        const ScanResult result = CollectOnRoute(route, board, reference, Bars(), PixelPoint{0, 0});
        EXPECT_FALSE(result.withinCap);
        EXPECT_EQ(result.marks, expected);
    }
}

TEST_F(OutlineColourBarsTest, RandomBoardsGiveTheSameMarks)
{
    CxImage reference;
    FillPicture(reference, 48, 40, 0);
    const ColorRef colours[] = {Green, Green, Grey, 0, MakeColorRef(1, 254, 2), MakeColorRef(0, 250, 0)};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        CxImage board;
        FillPicture(board, 48, 40, Grey);
        for (int i = uniform(0, 30); i > 0; --i) {
            const int x = uniform(-4, 47);
            const int y = uniform(-4, 39);
            PaintRect(board, {x, y, x + uniform(0, 9), y + uniform(0, 10)}, colours[uniform(0, 5)]);
        }
        const ScanResult plain = CollectOnRoute(PixelRoute::Plain, board, reference, Bars(), PixelPoint{3, 4});
        const ScanResult fast = CollectOnRoute(PixelRoute::Fast, board, reference, Bars(), PixelPoint{3, 4});
        ASSERT_EQ(fast.withinCap, plain.withinCap) << "seed " << seed;
        ASSERT_EQ(fast.marks, plain.marks) << "seed " << seed;
    }
}

TEST(MarkOutlineTest, OutlineMeetsExactlyTheAreasHoldingOneOfItsPixels)
{
    std::mt19937 random(3);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 3000; ++i) {
        const PixelPoint centre{uniform(0, 20), uniform(0, 20)};
        const int left = uniform(0, 20);
        const int top = uniform(0, 20);
        const PixelRect area{left, top, left + uniform(0, 8), top + uniform(0, 8)};
        bool holds = false;
        ForEachOutlineRun(centre, 30, 30, [&](int y, int from, int to) {
            holds = holds || (y >= area.top && y <= area.bottom && to >= area.left && from <= area.right);
        });
        ASSERT_EQ(OutlineMeets(centre, area), holds) << centre.x << "," << centre.y << " in " << area.left << ","
                                                     << area.top << "-" << area.right << "," << area.bottom;
    }
}

} // namespace

// The board scan's search on board captures built from the reference boards: a board dimmed to
// half its brightness but for some places equals the reference exactly there, so the difference
// picture is black there and nowhere else.
#include <gtest/gtest.h>

#include "screen/BoardScan.h"
#include "screen/BoardTables.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/DimmedBoards.h"
#include "tests/screen/SceneSnapshots.h"

namespace {

class BoardScanTest : public ::testing::Test {
protected:
    void SetUp() override { InstallArtTemplates(); }
};

std::vector<PixelPoint> Points(const BoardMarkList& marks)
{
    std::vector<PixelPoint> points;
    for (const propHi& mark : marks)
        points.push_back({mark.x, mark.y});
    return points;
}

bool operator==(const std::vector<PixelPoint>& a, const std::vector<PixelPoint>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

TEST_F(BoardScanTest, TwoAcrossBarsAndOneDownBarGiveThreeMarksAcrossFirst)
{
    // Two 30 x 7 places and one 7 x 31 place, the down bar highest on the board.
    CxImage board;
    ASSERT_TRUE(
        DimmedBoard(IDB_REFERENCE_BOARD_1, {{200, 300, 229, 306}, {40, 420, 69, 426}, {100, 20, 106, 50}}, board));
    BoardMarkList marks;
    FindBoardMarks(board, PixelPoint{1000, 2000}, marks);
    const std::vector<PixelPoint> expected{{1215, 2303}, {1055, 2423}, {1103, 2035}};
    EXPECT_TRUE(Points(marks) == expected);
}

TEST_F(BoardScanTest, SecondReferenceIsSearchedOnlyWhenTheFirstGivesNothing)
{
    CxImage board;
    const PixelRect bar = BoardStreetCells[12].bar;
    ASSERT_TRUE(DimmedBoard(IDB_REFERENCE_BOARD_2, {bar}, board));
    BoardMarkList marks;
    FindBoardMarks(board, PixelPoint{0, 0}, marks);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].x, bar.left + 15);
    EXPECT_EQ(marks[0].y, bar.top + 3);
}

TEST_F(BoardScanTest, BoardWithNoMarksGivesNone)
{
    CxImage board;
    ASSERT_TRUE(DimmedBoard(IDB_REFERENCE_BOARD_1, {}, board));
    BoardMarkList marks{propHi(1, 1)};
    FindBoardMarks(board, PixelPoint{0, 0}, marks);
    EXPECT_TRUE(marks.empty());
}

TEST_F(BoardScanTest, EveryStreetHighlightedGivesEveryStreet)
{
    std::vector<PixelRect> bars;
    for (const BoardStreetCell& cell : BoardStreetCells)
        bars.push_back(cell.bar);
    CxImage board;
    ASSERT_TRUE(DimmedBoard(IDB_REFERENCE_BOARD_1, bars, board));
    BoardMarkList marks;
    FindBoardMarks(board, PixelPoint{0, 0}, marks);
    EXPECT_EQ(static_cast<int>(marks.size()), BoardStreetCount);
}

TEST_F(BoardScanTest, BoardEqualToTheReferenceEverywhereIsCappedToNoMarks)
{
    // The whole difference picture is black: without a cap every uncovered bar window would be a mark.
    CxImage board;
    ASSERT_TRUE(DimmedBoard(IDB_REFERENCE_BOARD_1, {{0, 0, BoardWidth - 1, BoardHeight - 1}}, board));
    BoardMarkList marks;
    FindBoardMarks(board, PixelPoint{0, 0}, marks);
    EXPECT_TRUE(marks.empty());
}

TEST_F(BoardScanTest, WideBlackAreaBeyondTheCapGivesNoMarks)
{
    // 29 separate bars in a row area: one more than the cap.
    std::vector<PixelRect> kept;
    for (int i = 0; i < MaxBoardMarks + 1; ++i)
        kept.push_back({70 + (i % 9) * 35, 80 + (i / 9) * 12, 99 + (i % 9) * 35, 86 + (i / 9) * 12});
    CxImage board;
    ASSERT_TRUE(DimmedBoard(IDB_REFERENCE_BOARD_1, kept, board));
    BoardMarkList marks;
    FindBoardMarks(board, PixelPoint{0, 0}, marks);
    EXPECT_TRUE(marks.empty());

    kept.pop_back();
    ASSERT_TRUE(DimmedBoard(IDB_REFERENCE_BOARD_1, kept, board));
    FindBoardMarks(board, PixelPoint{0, 0}, marks);
    EXPECT_EQ(static_cast<int>(marks.size()), MaxBoardMarks);
}

} // namespace

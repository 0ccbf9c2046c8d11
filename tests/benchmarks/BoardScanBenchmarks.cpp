// The board scan alone (both bars, the second reference when the first gives nothing) on a
// board capture with 0, 1, 5, 14 or 28 highlighted places: the first reference dimmed but for
// those places. PLAIN searches the whole difference picture again after every mark.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "screen/BoardScan.h"
#include "screen/BoardTables.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/DimmedBoards.h"
#include "toolkit/PixelRoute.h"

namespace {

// The bars of the 22 streets, then six across bars in the board's white centre.
std::vector<PixelRect> BarPlaces(int count)
{
    std::vector<PixelRect> places;
    for (const BoardStreetCell& cell : BoardStreetCells)
        places.push_back(cell.bar);
    for (int i = 0; places.size() < static_cast<size_t>(MaxBoardMarks); ++i)
        places.push_back({100 + 40 * i, 200, 129 + 40 * i, 206});
    places.resize(static_cast<size_t>(count));
    return places;
}

void BM_BoardScan(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool plain = state.range(1) != 0;
    InstallArtTemplates();
    CxImage board;
    if (!DimmedBoard(IDB_REFERENCE_BOARD_1, BarPlaces(count), board)) {
        state.SkipWithError("no reference board");
        return;
    }
    SetPixelRoute(plain ? PixelRoute::Plain : PixelRoute::Fast);
    BoardMarkList marks;
    for (auto _ : state) {
        FindBoardMarks(board, PixelPoint{0, 0}, marks);
        benchmark::DoNotOptimize(marks.data());
    }
    SetPixelRoute(PixelRoute::Fast);
    if (static_cast<int>(marks.size()) != count)
        state.SkipWithError("the scan found another number of marks");
    state.SetLabel(std::to_string(count) + " marks" + (plain ? " PLAIN" : ""));
}
BENCHMARK(BM_BoardScan)->ArgsProduct({{0, 1, 5, 14, 28}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

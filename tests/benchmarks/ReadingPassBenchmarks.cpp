// One whole reading pass after the capture on every scene of the shipped scenario, painted as the
// test page paints it: the location's searches on the snapshot picture (the page icon and the
// anchor square of a located game), the layout of the regions at the anchor found, and then the
// pass (tests, numbers, board scan, trade, owners, snapshots). PLAIN runs the same pass on the
// plain pixel loops, each region cut out before it is searched, as the pass would have cost call by
// call before.
#include <benchmark/benchmark.h>

#include <string>

#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "screen/BoardScan.h"
#include "screen/CaptureRects.h"
#include "screen/SnapshotCut.h"
#include "settings/OptionSet.h"
#include "tests/benchmarks/PassAfterCapture.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/PlacedScreen.h"
#include "toolkit/PixelRoute.h"

namespace {

void ReadScenePass(benchmark::State& state, const Scene* scene, PixelRoute route)
{
    InstallArtTemplates();
    g_emptyState = CString('.', RegionCount);
    g_firstGroup = true;
    PlacedScreen screen;
    if (!screen.ShowScene(*scene)) {
        state.SkipWithError("the scene does not paint");
        return;
    }
    SetPixelRoute(route);
    TimePassesAfterCapture(state, screen, SceneWindowWidth, SceneWindowHeight, SceneAnchor(*scene));
    SetPixelRoute(PixelRoute::Fast);
}

// The board scan alone on a board-selection scene's board, as the pass cuts it: the difference
// pictures and the mark search, so that a pass's figure splits into the scan and the rest.
void ScanSceneBoard(benchmark::State& state, const Scene* scene)
{
    InstallArtTemplates();
    PlacedScreen screen;
    if (!screen.ShowScene(*scene)) {
        state.SkipWithError("the scene does not paint");
        return;
    }
    const PixelPoint anchor = SceneAnchor(*scene);
    const PixelRect rect{anchor.x + BoardCaptureRect.left, anchor.y + BoardCaptureRect.top,
                         anchor.x + BoardCaptureRect.right, anchor.y + BoardCaptureRect.bottom};
    CxImage board;
    CutPictureRect(SnapshotPicture(), rect, board);
    BoardMarkList marks;
    for (auto _ : state) {
        FindBoardMarks(board, PixelPoint{rect.left, rect.top}, marks);
        benchmark::DoNotOptimize(marks.data());
    }
    state.SetLabel(std::to_string(marks.size()) + " marks");
}

// One benchmark for each scene and route, named after the scene, and the board scans.
const bool Registered = [] {
    for (const Scene& scene : ShippedScenario().scenes) {
        benchmark::RegisterBenchmark(("BM_ReadingPass/" + scene.name).c_str(), ReadScenePass, &scene, PixelRoute::Fast)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_ReadingPass/" + scene.name + "/PLAIN").c_str(), ReadScenePass, &scene,
                                     PixelRoute::Plain)
            ->Unit(benchmark::kMicrosecond);
        if (scene.name.rfind("select", 0) == 0)
            benchmark::RegisterBenchmark(("BM_SceneBoardScan/" + scene.name).c_str(), ScanSceneBoard, &scene)
                ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

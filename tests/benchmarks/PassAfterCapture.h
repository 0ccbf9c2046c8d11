// Times reading passes after the capture, as the program runs them on a located game: the
// location's searches on the snapshot picture (the page icon, then the anchor square about the
// last hit), the layout of the regions at the anchor found, and the reading.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "framework/CString.h"
#include "screen/AnchorSearch.h"
#include "tests/screen/ScreenFixture.h"
#include "toolkit/SnapshotPicture.h"

// The snapshot picture shows a window `width` x `height` whose anchor mark was last hit at `hit`.
// The label is the state string read.
inline void TimePassesAfterCapture(benchmark::State& state, AnchoredScreen& screen, int width, int height,
                                   PixelPoint hit)
{
    const PixelRect square = AnchorSectorRect(7, width, height, hit);
    CString read;
    for (auto _ : state) {
        PixelPoint anchor;
        if (!SearchAnchor(SnapshotPicture(), width, square, anchor)) {
            state.SkipWithError("the anchor is not found");
            break;
        }
        // As the location lays the regions out after each search: the tests that moved their
        // rectangle on the previous pass start again from the layout's.
        screen.LayOutAt(anchor);
        read = screen.ReadLocatedScreen(false);
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::string(read.str()));
}

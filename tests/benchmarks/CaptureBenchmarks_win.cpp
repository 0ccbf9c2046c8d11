// The capture on Windows (under Wine here): the screen snapshot of a game-window-sized window and
// its snapshot picture, and a region test through the window form as the pass did it before
// beside the same test on the snapshot picture.
#include <benchmark/benchmark.h>

#include <windows.h>

#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "toolkit/Capture_win.h"
#include "toolkit/PictureRegions.h"
#include "toolkit/PixelSearch_win.h"
#include "toolkit/SnapshotPicture.h"
#include "toolkit/SnapshotPicture_win.h"

namespace {

// A plain top-level window of the game page's size at (50, 50).
class GameSizedWindow {
public:
    GameSizedWindow()
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        windowClass.lpszClassName = "VantrelBenchmarkWindow";
        RegisterClassA(&windowClass);
        m_handle = CreateWindowExA(0, windowClass.lpszClassName, "benchmark", WS_POPUP | WS_VISIBLE, 50, 50, 858, 629,
                                   nullptr, nullptr, windowClass.hInstance, nullptr);
        UpdateWindow(m_handle);
    }
    ~GameSizedWindow() { DestroyWindow(m_handle); }
    HWND Handle() const { return m_handle; }

private:
    HWND m_handle = nullptr;
};

void BM_CaptureSnapshot(benchmark::State& state)
{
    GameSizedWindow window;
    for (auto _ : state)
        RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    state.SetLabel("858x629 window");
}
BENCHMARK(BM_CaptureSnapshot)->Unit(benchmark::kMicrosecond);

void BM_CaptureSnapshotAndPicture(benchmark::State& state)
{
    GameSizedWindow window;
    for (auto _ : state) {
        RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
        RefreshSnapshotPicture(g_screenSnapshot);
    }
    state.SetLabel("858x629 window, snapshot and picture");
}
BENCHMARK(BM_CaptureSnapshotAndPicture)->Unit(benchmark::kMicrosecond);

// One region test that misses, through the window form (template loaded from a bitmap, region
// cut through device contexts, two conversions) and on the snapshot picture.
void BM_RegionTestWindowForm(benchmark::State& state)
{
    const bool viaPicture = state.range(0) != 0;
    GameSizedWindow window;
    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    RefreshSnapshotPicture(g_screenSnapshot);
    CxImage templ;
    templ.Create(86, 4, 24, 0);
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t i = 0; i < 3 * 86; ++i)
            templ.GetBits(y)[i] = static_cast<uint8_t>(i * 37 + y * 11);
    CBitmap templBitmap(templ.MakeBitmap());
    for (auto _ : state) {
        if (viaPicture) {
            PixelPoint point;
            benchmark::DoNotOptimize(
                FindTemplateInPicture(SnapshotPicture(), templ, point, PixelRect{300, 200, 388, 224}));
        } else {
            POINT point{};
            benchmark::DoNotOptimize(
                FindBitmapInWindow(window.Handle(), templBitmap, point, 300, 200, 388, 224, false, false));
        }
    }
    state.SetLabel(viaPicture ? "86x4 in 89x25, snapshot picture" : "86x4 in 89x25, window form");
}
BENCHMARK(BM_RegionTestWindowForm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ColourCountWindowForm(benchmark::State& state)
{
    const bool viaPicture = state.range(0) != 0;
    GameSizedWindow window;
    RefreshScreenSnapshot(window.Handle(), g_screenSnapshot);
    RefreshSnapshotPicture(g_screenSnapshot);
    for (auto _ : state) {
        if (viaPicture)
            benchmark::DoNotOptimize(
                CountColorPixelsInPicture(SnapshotPicture(), RGB(128, 128, 128), PixelRect{400, 300, 404, 304}, 2));
        else
            benchmark::DoNotOptimize(
                CountColorPixelsInWindow(window.Handle(), RGB(128, 128, 128), 400, 300, 404, 304, 2));
    }
    state.SetLabel(viaPicture ? "5x5, snapshot picture" : "5x5, window form");
}
BENCHMARK(BM_ColourCountWindowForm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// The board's picture turned into a device bitmap of the display, as the pass keeps it for the
// hint display.
void BM_BoardPictureToDeviceBitmap(benchmark::State& state)
{
    CxImage board;
    board.Create(459, 458, 24, 0);
    for (uint32_t y = 0; y < 458; ++y)
        for (uint32_t i = 0; i < 3 * 459; ++i)
            board.GetBits(y)[i] = static_cast<uint8_t>(i * 13 + y);
    ScopedWindowDC screen(nullptr);
    for (auto _ : state) {
        CBitmap device(board.MakeBitmap(screen));
        benchmark::DoNotOptimize(device.GetSafeHandle());
    }
    state.SetLabel("459x458");
}
BENCHMARK(BM_BoardPictureToDeviceBitmap)->Unit(benchmark::kMicrosecond);

} // namespace

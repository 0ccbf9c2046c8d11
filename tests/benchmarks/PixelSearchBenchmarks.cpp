// Speed of the pixel loops on the sizes the screen reader uses, each beside its plain form (the
// loops as they were before they were made fast), so that one run shows before and after.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/ColorSearch.h"
#include "toolkit/DiffPicture.h"
#include "toolkit/DifferenceBytes.h"
#include "toolkit/PictureRegions.h"
#include "toolkit/TemplateSearch.h"

namespace {

// A picture of the size filled pixel by pixel from a fixed seed: `paint(x, y, random, pixel)`.
template <class Paint> void FillPicture(CxImage& image, uint32_t width, uint32_t height, uint32_t seed, Paint paint)
{
    image.Create(width, height, 24, 0);
    uint32_t state = seed;
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* pixel = image.GetBits(y);
        for (uint32_t x = 0; x < width; ++x, pixel += 3) {
            state = state * 1664525u + 1013904223u;
            paint(x, y, state, pixel);
        }
    }
}

// Screen-like content: flat colour bands with a little noise.
void FillScreenLike(CxImage& image, uint32_t width, uint32_t height, uint32_t seed)
{
    FillPicture(image, width, height, seed, [](uint32_t x, uint32_t y, uint32_t random, uint8_t* pixel) {
        const uint8_t noise = static_cast<uint8_t>(random >> 29);
        pixel[0] = static_cast<uint8_t>(40 + (x / 16) * 9 + noise);
        pixel[1] = static_cast<uint8_t>(90 + (y / 8) * 5 + noise);
        pixel[2] = static_cast<uint8_t>(150 + noise);
    });
}

// Our template art: patterns of the eight colours whose channels are 0 or 255.
void FillTemplateArt(CxImage& image, uint32_t width, uint32_t height, uint32_t seed)
{
    FillPicture(image, width, height, seed, [](uint32_t, uint32_t, uint32_t random, uint8_t* pixel) {
        for (int c = 0; c < 3; ++c)
            pixel[c] = (random >> (20 + c)) & 1 ? 255 : 0;
    });
}

TrueColorView ViewOf(const CxImage& image)
{
    CxImage unused;
    return ViewAsTrueColor(image, unused);
}

struct SearchSize {
    uint32_t pictureWidth, pictureHeight, templWidth, templHeight;
    int percentage;
    int tolerance;
    bool art; // the template is template art (absent: it appears nowhere in screen-like content)
};

// The screen reader's searches: a header bar, a button, the page icon in its strip, an anchor
// mark in a sector strip, a street mark and a bar in a difference picture. The present template
// sits at the last position, the slowest to reach.
const SearchSize Sizes[] = {
    {89, 25, 86, 4, 0, 2, false},  {118, 31, 11, 11, 0, 2, false}, {55, 306, 23, 23, 15, 25, true},
    {60, 601, 7, 23, 0, 35, true}, {425, 300, 7, 23, 0, 2, false}, {459, 458, 30, 7, 0, 2, false},
};

void BM_TemplateSearch(benchmark::State& state)
{
    const SearchSize& size = Sizes[state.range(0)];
    const bool present = state.range(1) != 0;
    const bool plain = state.range(2) != 0;
    CxImage picture;
    FillScreenLike(picture, size.pictureWidth, size.pictureHeight, 7);
    CxImage templ;
    if (size.art)
        FillTemplateArt(templ, size.templWidth, size.templHeight, 5);
    else
        FillScreenLike(templ, size.templWidth, size.templHeight, 9);
    if (present || !size.art) {
        // Present: the template's pixels at the last position; absent: those pixels turned over.
        const uint32_t x = size.pictureWidth - size.templWidth;
        for (uint32_t ty = 0; ty < size.templHeight; ++ty) {
            const uint8_t* from = templ.GetBits(ty); // stored rows: the bottom rows of both
            uint8_t* to = picture.GetBits(ty) + 3 * x;
            for (uint32_t i = 0; i < 3 * size.templWidth; ++i)
                to[i] = present ? from[i] : static_cast<uint8_t>(from[i] ^ 0x80);
        }
    }
    g_colorTolerance = size.tolerance;
    const int allowance =
        FuzzyAllowance(size.percentage, static_cast<int>(size.templWidth), static_cast<int>(size.templHeight));
    const TrueColorView pictureView = ViewOf(picture);
    const TrueColorView templateView = ViewOf(templ);
    for (auto _ : state) {
        PixelPoint point;
        const bool found = plain ? FindTemplateInViewPlain(pictureView, templateView, allowance, point)
                                 : FindTemplateInViewFast(pictureView, templateView, allowance, point);
        benchmark::DoNotOptimize(found);
        if (found != present)
            state.SkipWithError("unexpected search result");
    }
    g_colorTolerance = DefaultColorTolerance;
    state.SetLabel(std::to_string(size.templWidth) + "x" + std::to_string(size.templHeight) + " in " +
                   std::to_string(size.pictureWidth) + "x" + std::to_string(size.pictureHeight) +
                   (size.percentage ? " fuzzy " + std::to_string(size.percentage) + "%" : " exact") + " tol " +
                   std::to_string(size.tolerance) + (present ? " present" : " absent") + (plain ? " PLAIN" : ""));
}
BENCHMARK(BM_TemplateSearch)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}, {0, 1}});

// Times the plain form (argument 1) or the fast one (argument 0) of a step, with its label.
template <class Plain, class Fast>
void PlainOrFast(benchmark::State& state, const std::string& plainLabel, Plain plain, const std::string& fastLabel,
                 Fast fast)
{
    const bool isPlain = state.range(0) != 0;
    for (auto _ : state) {
        if (isPlain)
            plain(state);
        else
            fast(state);
    }
    state.SetLabel(isPlain ? plainLabel + " PLAIN" : fastLabel);
}

void BM_CountColorPixels(benchmark::State& state)
{
    CxImage picture;
    FillScreenLike(picture, 425, 300, 11);
    const TrueColorView view = ViewOf(picture);
    const ColorRef colour = MakeColorRef(152, 120, 60);
    PlainOrFast(
        state, "425x300",
        [&](benchmark::State&) { benchmark::DoNotOptimize(CountColorPixelsInViewPlain(view, colour, 2)); }, "425x300",
        [&](benchmark::State&) { benchmark::DoNotOptimize(CountColorPixelsInView(view, colour, 2)); });
}
BENCHMARK(BM_CountColorPixels)->Arg(0)->Arg(1);

// A reference board and a board capture of the scan's size.
void FillBoardPair(CxImage& reference, CxImage& capture)
{
    FillScreenLike(reference, 459, 458, 3);
    FillScreenLike(capture, 459, 458, 5);
}

void BM_DiffBitmaps(benchmark::State& state)
{
    CxImage reference;
    CxImage capture;
    FillBoardPair(reference, capture);
    CxImage original;
    FillScreenLike(original, 459, 458, 5);
    // Each round works on the same capture: it is restored outside the timing.
    const auto restore = [&](benchmark::State& running) {
        running.PauseTiming();
        std::copy(original.GetBits(), original.GetBits() + original.GetHeader().biSizeImage, capture.GetBits());
        running.ResumeTiming();
    };
    PlainOrFast(
        state, "459x458, threshold 10",
        [&](benchmark::State& running) {
            restore(running);
            for (uint32_t y = 0; y < capture.GetHeight(); ++y)
                XorDifferenceBytesPlain(capture.GetBits(y), capture.GetBits(y), reference.GetBits(y),
                                        3 * capture.GetWidth(), 10);
            benchmark::DoNotOptimize(capture.GetBits(0));
        },
        "459x458, threshold 10",
        [&](benchmark::State& running) {
            restore(running);
            DiffBitmaps(capture, reference, 10, 0, 0);
            benchmark::DoNotOptimize(capture.GetBits(0));
        });
}
BENCHMARK(BM_DiffBitmaps)->Arg(0)->Arg(1);

// The board scan's difference picture of the board against a reference: a new copy of the board
// differenced in place each time as before, or each row written once into a kept picture.
void BM_DiffBitmapsInto(benchmark::State& state)
{
    CxImage reference;
    CxImage board;
    FillBoardPair(reference, board);
    CxImage kept;
    PlainOrFast(
        state, "459x458 new copy",
        [&](benchmark::State&) {
            CxImage copy;
            copy.Create(459, 458, 24, 0);
            std::memcpy(copy.GetBits(0), board.GetBits(0), board.GetHeader().biSizeImage);
            DiffBitmaps(copy, reference, 10, 0, 0);
            benchmark::DoNotOptimize(copy.GetBits(0));
        },
        "459x458 into a kept picture",
        [&](benchmark::State&) {
            DiffBitmapsInto(board, reference, kept, 10, 0, 0);
            benchmark::DoNotOptimize(kept.GetBits(0));
        });
}
BENCHMARK(BM_DiffBitmapsInto)->Arg(0)->Arg(1);

// A snapshot-sized picture made for every capture: zeroed in a new block, or kept and left for
// the capture to fill.
void BM_CreateSnapshotPicture(benchmark::State& state)
{
    CxImage picture;
    PlainOrFast(
        state, "858x629 new and zeroed",
        [&](benchmark::State&) {
            picture.Destroy();
            picture.Create(858, 629, 32, 0);
            benchmark::DoNotOptimize(picture.GetBits(0));
        },
        "858x629 block kept",
        [&](benchmark::State&) {
            picture.CreateForOverwrite(858, 629, 32, 0);
            benchmark::DoNotOptimize(picture.GetBits(0));
        });
}
BENCHMARK(BM_CreateSnapshotPicture)->Arg(0)->Arg(1);

// The region forms on a window-sized picture: in place, or through a crop as before.
void BM_RegionTest(benchmark::State& state)
{
    CxImage window;
    FillScreenLike(window, 858, 629, 13);
    CxImage templ;
    FillTemplateArt(templ, 86, 4, 17);
    const PixelRect rect{300, 200, 388, 224};
    PixelPoint point;
    PlainOrFast(
        state, "86x4 in 89x25 of 858x629 crop",
        [&](benchmark::State&) {
            CxImage crop;
            PixelPoint origin;
            benchmark::DoNotOptimize(CropPictureRect(window, rect, crop, origin) &&
                                     FindTemplateInViewPlain(ViewOf(crop), ViewOf(templ), 0, point));
        },
        "86x4 in 89x25 of 858x629 in place",
        [&](benchmark::State&) { benchmark::DoNotOptimize(FindTemplateInPicture(window, templ, point, rect)); });
}
BENCHMARK(BM_RegionTest)->Arg(0)->Arg(1);

void BM_RegionCount(benchmark::State& state)
{
    CxImage window;
    FillScreenLike(window, 858, 629, 19);
    const PixelRect rect{400, 300, 404, 304};
    const ColorRef colour = MakeColorRef(152, 120, 60);
    PlainOrFast(
        state, "5x5 of 858x629 crop",
        [&](benchmark::State&) {
            CxImage crop;
            PixelPoint origin;
            CropPictureRect(window, rect, crop, origin);
            benchmark::DoNotOptimize(CountColorPixelsInViewPlain(ViewOf(crop), colour, 25));
        },
        "5x5 of 858x629 in place",
        [&](benchmark::State&) { benchmark::DoNotOptimize(CountColorPixelsInPicture(window, colour, rect, 25)); });
}
BENCHMARK(BM_RegionCount)->Arg(0)->Arg(1);

} // namespace

#include <benchmark/benchmark.h>

#include <cstdint>

#include "toolkit/ColorSearch.h"
#include "toolkit/DiffPicture.h"
#include "toolkit/TemplateSearch.h"

namespace {

// Screen-like content: flat colour bands with a little noise, from a fixed seed.
void FillScreenLike(CxImage& image, uint32_t width, uint32_t height, uint32_t seed)
{
    image.Create(width, height, 24, 0);
    uint32_t state = seed;
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* pixel = image.GetBits(y);
        for (uint32_t x = 0; x < width; ++x, pixel += 3) {
            state = state * 1664525u + 1013904223u;
            const uint8_t noise = static_cast<uint8_t>(state >> 29);
            pixel[0] = static_cast<uint8_t>(40 + (x / 16) * 9 + noise);
            pixel[1] = static_cast<uint8_t>(90 + (y / 8) * 5 + noise);
            pixel[2] = static_cast<uint8_t>(150 + noise);
        }
    }
}

// The template cut from the picture at (x, y) from the top, or a copy that appears nowhere.
void CutTemplate(const CxImage& picture, uint32_t x, uint32_t y, uint32_t width, uint32_t height, bool present,
                 CxImage& templ)
{
    templ.Create(width, height, 24, 0);
    for (uint32_t ty = 0; ty < height; ++ty) {
        const uint8_t* from = picture.GetBits(picture.GetHeight() - 1 - (y + ty)) + 3 * x;
        uint8_t* to = templ.GetBits(height - 1 - ty);
        for (uint32_t i = 0; i < 3 * width; ++i)
            to[i] = present ? from[i] : static_cast<uint8_t>(from[i] ^ 0x80);
    }
}

struct SearchSize {
    uint32_t pictureWidth, pictureHeight, templWidth, templHeight;
    int percentage;
};

// The screen reader's searches: a header bar, a button, a fuzzy token, a street mark and a bar in
// a difference picture. The present template sits at the last position, the slowest to reach.
const SearchSize Sizes[] = {
    {89, 25, 86, 4, 0}, {118, 31, 11, 11, 0}, {56, 306, 23, 23, 15}, {425, 300, 7, 23, 0}, {459, 458, 30, 7, 0},
};

void BM_TemplateSearch(benchmark::State& state)
{
    const SearchSize& size = Sizes[state.range(0)];
    const bool present = state.range(1) != 0;
    CxImage picture;
    FillScreenLike(picture, size.pictureWidth, size.pictureHeight, 7);
    CxImage templ;
    CutTemplate(picture, size.pictureWidth - size.templWidth, size.pictureHeight - size.templHeight,
                size.templWidth, size.templHeight, present, templ);
    for (auto _ : state) {
        PixelPoint point;
        const bool found = size.percentage ? FindBitmapInBitmapFuzzy(picture, templ, point, size.percentage)
                                           : FindBitmapInBitmap(picture, templ, point);
        benchmark::DoNotOptimize(found);
        if (found != present)
            state.SkipWithError("unexpected search result");
    }
    state.SetLabel(std::to_string(size.templWidth) + "x" + std::to_string(size.templHeight) + " in " +
                   std::to_string(size.pictureWidth) + "x" + std::to_string(size.pictureHeight) +
                   (size.percentage ? " fuzzy " + std::to_string(size.percentage) + "%" : " exact") +
                   (present ? " present" : " absent"));
}
BENCHMARK(BM_TemplateSearch)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}});

void BM_CountColorPixels(benchmark::State& state)
{
    CxImage picture;
    FillScreenLike(picture, 425, 300, 11);
    for (auto _ : state)
        benchmark::DoNotOptimize(CountColorPixels(picture, MakeColorRef(152, 120, 60), 2));
    state.SetLabel("425x300");
}
BENCHMARK(BM_CountColorPixels);

void BM_DiffBitmaps(benchmark::State& state)
{
    CxImage reference;
    FillScreenLike(reference, 459, 458, 3);
    CxImage capture;
    for (auto _ : state) {
        state.PauseTiming();
        FillScreenLike(capture, 459, 458, 5);
        state.ResumeTiming();
        DiffBitmaps(capture, reference, 10, 0, 0);
        benchmark::DoNotOptimize(capture.GetBits(0));
    }
    state.SetLabel("459x458, threshold 10");
}
BENCHMARK(BM_DiffBitmaps);

} // namespace

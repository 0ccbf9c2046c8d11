// Glyph recognition speed: one glyph named by the classifier, and a 5-digit number read from a
// capture of its rectangle, both in the auction readers' colours.
#include <benchmark/benchmark.h>

#include "recognition/TextRecog.h"
#include "tests/recognition/GlyphDrawing.h"

namespace {

const ColorRef kAuctionText = 0x83EB62;
const ColorRef kWhite = 0xFFFFFF;
const int kAuctionTolerance = 75;

void BM_RecognizeGlyph(benchmark::State& state)
{
    // The 6 of the 10-row font, near the end of the table.
    CxImage glyph;
    if (!DrawGlyph(glyph, DigitRows('6', 10), kAuctionText, kWhite)) {
        state.SkipWithError("no glyph picture");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(TextRecog::RecognizeGlyph(glyph, kAuctionText, kWhite, kAuctionTolerance));
}
BENCHMARK(BM_RecognizeGlyph);

void BM_ReadFiveDigitNumber(benchmark::State& state)
{
    // The auction price's rectangle is 74 x 19 pixels; the number sits inside it.
    GlyphLine line = DigitLine("86420", 10);
    line.left = 12;
    line.right = 74 - 12 - 41;
    line.top = 4;
    line.bottom = 5;
    CxImage capture;
    if (!DrawGlyphLine(capture, line, kAuctionText, kWhite)) {
        state.SkipWithError("no number picture");
        return;
    }
    const PixelRect rect{145, 200, 145 + static_cast<int>(capture.GetWidth()) - 1,
                         200 + static_cast<int>(capture.GetHeight()) - 1};
    for (auto _ : state) {
        CString text = TextRecog::ReadTextInImage(capture, rect, kAuctionText, kWhite, false, CString(),
                                                  kAuctionTolerance, 1, true);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ReadFiveDigitNumber);

} // namespace

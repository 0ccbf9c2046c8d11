#include "recognition/GlyphRunVector.h"

#include "toolkit/TrueColorView.h"

namespace {

// Appends the runs of one row of `width` pixels and the row's closing 0.
template <typename IsBackground>
void AppendRowRuns(uint32_t width, IsBackground isBackground, std::vector<int32_t>& runs)
{
    int32_t length = 0;
    bool runIsBackground = width > 0 && isBackground(0);
    for (uint32_t x = 0; x < width; ++x) {
        bool background = isBackground(x);
        if (background != runIsBackground) {
            runs.push_back(length);
            length = 0;
            runIsBackground = background;
        }
        ++length;
    }
    if (length > 0)
        runs.push_back(length);
    runs.push_back(0);
}

} // namespace

std::vector<int32_t> BuildGlyphRunVector(const CxImage& image, ColorRef backColour)
{
    std::vector<int32_t> runs;
    CxImage converted;
    const TrueColorView view = ViewAsTrueColor(image, converted);
    const uint32_t width = static_cast<uint32_t>(view.width);
    const uint32_t height = static_cast<uint32_t>(view.height);
    const uint8_t blue = BlueOf(backColour);
    const uint8_t green = GreenOf(backColour);
    const uint8_t red = RedOf(backColour);
    // Worst case a run per pixel plus the row ends; reserving keeps it to one allocation.
    runs.reserve(static_cast<size_t>(width + 1) * height + 1);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = view.Row(static_cast<int>(y));
        AppendRowRuns(width, [&](uint32_t x) {
            const uint8_t* pixel = row + 3 * x;
            return pixel[0] == blue && pixel[1] == green && pixel[2] == red;
        }, runs);
    }
    runs.push_back(-1);
    return runs;
}

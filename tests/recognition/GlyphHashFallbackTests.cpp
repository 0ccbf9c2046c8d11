// The hash list names glyphs that no template describes. No picture of those glyphs is at hand,
// so the tests make one: the pixel hash is affine in the pixels' bits, so choosing which pixels
// of a picture are text reaches any hash value.
#include "recognition/TextRecog.h"

#include <gtest/gtest.h>

#include <bitset>
#include <vector>

#include "recognition/GlyphRunVector.h"
#include "recognition/GlyphTemplateWalk.h"
#include "tests/recognition/GlyphDrawing.h"
#include "toolkit/PixelHash.h"

namespace {

const ColorRef kText = 0x000000;
const ColorRef kBack = 0xFFFFFF;
constexpr int kMaxPixels = 256;

uint32_t HashOf(const CxImage& image)
{
    uint32_t hash = 0;
    EXPECT_TRUE(BitmapPixelCrc(image, hash));
    return hash;
}

void SetText(CxImage& image, int index, bool text)
{
    const long width = static_cast<long>(image.GetWidth());
    image.SetPixelColorRef(index % width, index / width, text ? kText : kBack);
}

// Fills a width x height picture (width x height <= kMaxPixels) with text and background pixels
// whose hash is `target`; false when no choice reaches it.
bool MakePictureWithHash(CxImage& image, int width, int height, uint32_t target)
{
    if (width * height > kMaxPixels || !image.Create(width, height, 24, 0))
        return false;
    FillImage(image, kBack);
    const uint32_t base = HashOf(image);
    // Gaussian elimination over GF(2): each basis row is a hash difference and the pixels whose
    // toggling makes it.
    struct Row {
        uint32_t difference;
        std::bitset<kMaxPixels> pixels;
    };
    std::vector<Row> basis;
    for (int k = 0; k < width * height; ++k) {
        SetText(image, k, true);
        Row row{HashOf(image) ^ base, {}};
        row.pixels.set(k);
        SetText(image, k, false);
        for (const Row& b : basis) {
            if (row.difference & (b.difference & -b.difference)) {
                row.difference ^= b.difference;
                row.pixels ^= b.pixels;
            }
        }
        if (row.difference == 0)
            continue;
        for (Row& b : basis) {
            if (b.difference & (row.difference & -row.difference)) {
                b.difference ^= row.difference;
                b.pixels ^= row.pixels;
            }
        }
        basis.push_back(row);
    }
    uint32_t wanted = target ^ base;
    std::bitset<kMaxPixels> chosen;
    for (const Row& b : basis) {
        if (wanted & (b.difference & -b.difference)) {
            wanted ^= b.difference;
            chosen ^= b.pixels;
        }
    }
    if (wanted != 0)
        return false;
    for (int k = 0; k < width * height; ++k)
        SetText(image, k, chosen.test(k));
    return HashOf(image) == target;
}

TEST(GlyphHashFallback, ListedHashNamesAGlyphThatNoTemplateFits)
{
    const struct {
        uint32_t hash;
        int width;
        int height;
        char character;
    } cases[] = {
        {0x30c0301e, 9, 12, '-'}, // 12 rows: no template has that height
        {0xd927b5bf, 11, 14, '7'},
        {0xb0419347, 11, 14, '9'},
        {0x6b8d01b2, 8, 5, '2'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        CxImage glyph;
        ASSERT_TRUE(MakePictureWithHash(glyph, c.width, c.height, c.hash));
        ASSERT_EQ(FindBestGlyphTemplate(BuildGlyphRunVector(glyph, kBack)).number, 0);
        EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, kText, kBack, 20), c.character);
    }
}

TEST(GlyphHashFallback, HashIsTakenOfTheBinarisedPicture)
{
    CxImage glyph;
    ASSERT_TRUE(MakePictureWithHash(glyph, 9, 12, 0x30c0301e));
    // Text drawn a little off its colour, on an off-white background: binarised, it is the same.
    for (long y = 0; y < static_cast<long>(glyph.GetHeight()); ++y) {
        for (long x = 0; x < static_cast<long>(glyph.GetWidth()); ++x) {
            const RgbQuad c = glyph.GetPixelColor(x, y, false);
            glyph.SetPixelColorRef(x, y, c.red == 0 ? MakeColorRef(12, 3, 9) : MakeColorRef(240, 250, 235));
        }
    }
    EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, kText, kBack, 20), '-');
    // A hash that is not listed leaves the glyph unknown.
    ASSERT_TRUE(MakePictureWithHash(glyph, 9, 12, 0x12345678));
    EXPECT_EQ(TextRecog::RecognizeGlyph(glyph, kText, kBack, 20), '.');
}

} // namespace

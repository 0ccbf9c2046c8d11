// The fast pixel loops against their plain forms: the template search (exact and fuzzy), the
// colour count, the difference bytes and picture and the in-place region searches, on random
// pictures with planted matches, and the create path that keeps its block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "tests/toolkit/AsciiImage.h"
#include "toolkit/ColorSearch.h"
#include "toolkit/DiffPicture.h"
#include "toolkit/DifferenceBytes.h"
#include "toolkit/PictureRegions.h"
#include "toolkit/PixelRoute.h"
#include "toolkit/TemplateSearch.h"
#include "toolkit/TrueColorView.h"

namespace {

// The view of a 24-bit picture (no conversion happens).
TrueColorView ViewOf(const CxImage& image)
{
    CxImage unused;
    return ViewAsTrueColor(image, unused);
}

class FastLoops : public testing::Test {
protected:
    void SetUp() override { g_colorTolerance = DefaultColorTolerance; }
    void TearDown() override
    {
        g_colorTolerance = DefaultColorTolerance;
        SetPixelRoute(PixelRoute::Fast);
    }
    std::mt19937 random{20261212};

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // Few colours, each a little noisy, so that templates cut from the picture also fit elsewhere
    // within a tolerance or a share of wrong pixels.
    void FillRandom(CxImage& image, int width, int height)
    {
        static const uint8_t Levels[] = {0, 60, 128, 250};
        ASSERT_NE(image.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24, 0), nullptr);
        for (int y = 0; y < height; ++y) {
            uint8_t* pixel = image.GetBits(static_cast<uint32_t>(y));
            for (int i = 0; i < 3 * width; ++i)
                pixel[i] = static_cast<uint8_t>(Levels[Uniform(0, 1) ? 0 : Uniform(0, 3)] + Uniform(0, 5));
        }
    }

    // Copies a random part of `picture` into `templ`, then plants it elsewhere with a few pixels
    // changed, so that matches appear late in the search order as well as early.
    void CutAndPlant(CxImage& picture, CxImage& templ, int width, int height)
    {
        const TrueColorView view = ViewOf(picture);
        const int x = Uniform(0, view.width - width);
        const int y = Uniform(0, view.height - height);
        ASSERT_NE(templ.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24, 0), nullptr);
        for (int ty = 0; ty < height; ++ty)
            std::memcpy(templ.GetBits(static_cast<uint32_t>(height - 1 - ty)), view.Row(y + ty) + 3 * x,
                        static_cast<size_t>(3 * width));
        const int px = Uniform(0, view.width - width);
        const int py = Uniform(0, view.height - height);
        for (int ty = 0; ty < height; ++ty) {
            uint8_t* to = const_cast<uint8_t*>(view.Row(py + ty)) + 3 * px;
            std::memcpy(to, templ.GetBits(static_cast<uint32_t>(height - 1 - ty)), static_cast<size_t>(3 * width));
            for (int i = 0; i < 3 * width; ++i)
                if (Uniform(0, 19) == 0)
                    to[i] = static_cast<uint8_t>(to[i] + Uniform(-40, 40));
        }
    }
};

struct SearchCase {
    int pictureWidth, pictureHeight, templWidth, templHeight;
};

// Edge sizes: one pixel, as large as the picture, one position per row, wider than the picture,
// and the screen reader's shapes.
const SearchCase SearchCases[] = {
    {1, 1, 1, 1},    {5, 4, 5, 4},     {17, 9, 17, 3},   {40, 12, 1, 1},  {40, 30, 4, 3},
    {61, 20, 23, 7}, {55, 80, 23, 23}, {89, 25, 86, 4},  {70, 40, 7, 23}, {33, 33, 11, 11},
    {10, 10, 11, 2}, {100, 9, 30, 7},  {17, 300, 17, 3}, {300, 3, 1, 1},
};
const int Tolerances[] = {2, 0, 25, 100, -1, 300};
// A negative share accepts no position at all, not even an exact one.
const int Percentages[] = {0, 5, 15, 29, 60, 100, -1, -10, -100};

TEST_F(FastLoops, TemplateSearchFindsWhatThePlainSearchFinds)
{
    int found = 0;
    int compared = 0;
    for (const SearchCase& c : SearchCases) {
        for (int round = 0; round < 6; ++round) {
            CxImage picture;
            FillRandom(picture, c.pictureWidth, c.pictureHeight);
            CxImage templ;
            if (c.templWidth <= c.pictureWidth && c.templHeight <= c.pictureHeight)
                CutAndPlant(picture, templ, c.templWidth, c.templHeight);
            else
                FillRandom(templ, c.templWidth, c.templHeight);
            for (int tolerance : Tolerances) {
                g_colorTolerance = tolerance;
                for (int percentage : Percentages) {
                    SCOPED_TRACE(testing::Message() << c.templWidth << "x" << c.templHeight << " in " << c.pictureWidth
                                                    << "x" << c.pictureHeight << ", round " << round << ", tolerance "
                                                    << tolerance << ", " << percentage << "%");
                    const int allowance = FuzzyAllowance(percentage, c.templWidth, c.templHeight);
                    PixelPoint fast{-3, -3};
                    PixelPoint plain{-3, -3};
                    PixelPoint chosen{-3, -3};
                    const bool fastFound = FindTemplateInViewFast(ViewOf(picture), ViewOf(templ), allowance, fast);
                    const bool plainFound = FindTemplateInViewPlain(ViewOf(picture), ViewOf(templ), allowance, plain);
                    const bool chosenFound = FindTemplateInView(ViewOf(picture), ViewOf(templ), allowance, chosen);
                    ASSERT_EQ(fastFound, plainFound);
                    ASSERT_EQ(fast, plain);
                    ASSERT_EQ(chosenFound, plainFound);
                    ASSERT_EQ(chosen, plain);
                    found += plainFound;
                    ++compared;
                }
            }
        }
    }
    // Both outcomes took part, often enough to mean something.
    EXPECT_GT(found, compared / 5);
    EXPECT_LT(found, compared - compared / 5);
}

TEST_F(FastLoops, RegionSearchesInPlaceEqualTheCropForm)
{
    CxImage picture;
    FillRandom(picture, 83, 61);
    for (int round = 0; round < 300; ++round) {
        CxImage templ;
        CutAndPlant(picture, templ, Uniform(1, 25), Uniform(1, 12));
        const PixelRect rect{Uniform(-10, 70), Uniform(-10, 50), Uniform(-5, 95), Uniform(-5, 70)};
        g_colorTolerance = Tolerances[Uniform(0, 3)];
        CxImage crop;
        PixelPoint origin;
        const bool cropped = CropPictureRect(picture, rect, crop, origin);
        for (int percentage : Percentages) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << percentage << "%");
            PixelPoint inPlace{-3, -3};
            const bool inPlaceFound = FindTemplateInPicture(picture, templ, inPlace, rect, percentage);
            PixelPoint viaCrop{-3, -3};
            const bool viaCropFound = cropped && FindBitmapInBitmapFuzzy(crop, templ, viaCrop, percentage);
            if (viaCropFound)
                viaCrop = PixelPoint{viaCrop.x + origin.x, viaCrop.y + origin.y};
            ASSERT_EQ(inPlaceFound, viaCropFound);
            ASSERT_EQ(inPlace, viaCrop);
        }

        const ColorRef color =
            MakeColorRef(static_cast<uint8_t>(Uniform(0, 255)), static_cast<uint8_t>(Uniform(0, 255)),
                         static_cast<uint8_t>(Uniform(0, 255)));
        const int tolerance = Uniform(-5, 260);
        const int cropCount = crop.IsValid() ? CountColorPixels(crop, color, tolerance) : 0;
        ASSERT_EQ(CountColorPixelsInPicture(picture, color, rect, tolerance), cropCount);
    }
}

TEST_F(FastLoops, ColourCountEqualsThePlainCount)
{
    struct Colour {
        ColorRef color;
        int tolerance;
    } colours[] = {
        {MakeColorRef(0, 0, 0), 3},       {MakeColorRef(250, 250, 250), 5},   {MakeColorRef(128, 60, 0), 40},
        {MakeColorRef(255, 255, 255), 0}, {MakeColorRef(60, 128, 250), -1},   {MakeColorRef(10, 250, 128), 300},
        {MakeColorRef(3, 3, 3), -300},    {MakeColorRef(128, 128, 128), 127},
    };
    const int widths[] = {1, 5, 15, 16, 17, 31, 33, 48, 100};
    for (int width : widths) {
        CxImage picture;
        FillRandom(picture, width, 7);
        const TrueColorView whole = ViewOf(picture);
        const PixelRect inner{width / 3, 1, width - 1 - width / 4, 5};
        for (const Colour& c : colours) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", tolerance " << c.tolerance);
            EXPECT_EQ(CountColorPixelsInView(whole, c.color, c.tolerance),
                      CountColorPixelsInViewPlain(whole, c.color, c.tolerance));
            EXPECT_EQ(CountColorPixelsInView(SubView(whole, inner), c.color, c.tolerance),
                      CountColorPixelsInViewPlain(SubView(whole, inner), c.color, c.tolerance));
        }
    }
}

TEST_F(FastLoops, DifferenceBytesEqualThePlainRule)
{
    const int thresholds[] = {-5, -1, 0, 1, 10, 127, 128, 254, 255, 300};
    for (size_t length : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{47}, size_t{100}}) {
        std::vector<uint8_t> a(length), b(length);
        for (size_t i = 0; i < length; ++i) {
            a[i] = static_cast<uint8_t>(Uniform(0, 255));
            // Half the bytes near their partner, so that the threshold decides.
            b[i] = static_cast<uint8_t>(Uniform(0, 1) ? a[i] + Uniform(-12, 12) : Uniform(0, 255));
        }
        for (int threshold : thresholds) {
            SCOPED_TRACE(testing::Message() << length << " bytes, threshold " << threshold);
            std::vector<uint8_t> fast = a, plain = a, apart(length, 0x5A);
            XorDifferenceBytes(fast.data(), fast.data(), b.data(), length, threshold);
            XorDifferenceBytesPlain(plain.data(), plain.data(), b.data(), length, threshold);
            EXPECT_EQ(fast, plain);
            // Into bytes of their own, `a` left as it was.
            XorDifferenceBytes(apart.data(), a.data(), b.data(), length, threshold);
            EXPECT_EQ(apart, plain);
        }
    }
}

TEST_F(FastLoops, DifferencePictureIntoItsOwnEqualsThePlainCopyAndDifference)
{
    struct Case {
        int aWidth, aHeight, bWidth, bHeight, dx, dy;
    } cases[] = {
        {459, 458, 459, 458, 0, 0}, // the board against a reference
        {17, 9, 17, 9, 0, 0},       {17, 9, 12, 5, 3, 2}, {17, 9, 30, 20, -4, -3},
        {17, 9, 6, 30, 2, 0},       {5, 4, 3, 3, 9, 0},   {1, 1, 1, 1, 0, 0},
    };
    CxImage fast;
    for (const Case& c : cases) {
        CxImage a, b;
        FillRandom(a, c.aWidth, c.aHeight);
        FillRandom(b, c.bWidth, c.bHeight);
        // Half of b's bytes near a's, so that the threshold decides.
        for (int y = 0; y < std::min(c.aHeight, c.bHeight); ++y)
            for (int i = 0; i < 3 * std::min(c.aWidth, c.bWidth); ++i)
                if (Uniform(0, 1))
                    b.GetBits(static_cast<uint32_t>(y))[i] =
                        static_cast<uint8_t>(a.GetBits(static_cast<uint32_t>(y))[i] + Uniform(-12, 12));
        const std::vector<uint8_t> before(a.GetBits(), a.GetBits() + a.GetHeader().biSizeImage);
        for (int threshold : {10, 0, -1, 255}) {
            SCOPED_TRACE(testing::Message()
                         << c.aWidth << "x" << c.aHeight << " against " << c.bWidth << "x" << c.bHeight << " at "
                         << c.dx << "," << c.dy << ", threshold " << threshold);
            CxImage plain;
            SetPixelRoute(PixelRoute::Plain);
            DiffBitmapsInto(a, b, plain, threshold, c.dx, c.dy);
            SetPixelRoute(PixelRoute::Fast);
            // `fast` holds the previous case's picture: its block is kept or replaced.
            DiffBitmapsInto(a, b, fast, threshold, c.dx, c.dy);
            ASSERT_EQ(fast.GetWidth(), a.GetWidth());
            ASSERT_EQ(fast.GetHeight(), a.GetHeight());
            ASSERT_EQ(fast.GetHeader().biSizeImage, plain.GetHeader().biSizeImage);
            EXPECT_EQ(std::memcmp(fast.GetBits(), plain.GetBits(), plain.GetHeader().biSizeImage), 0);
            EXPECT_EQ(std::memcmp(a.GetBits(), before.data(), before.size()), 0);
        }
    }
}

TEST(CxImageCreateForOverwrite, KeepsAnEqualBlockAndClearsOnlyThePadding)
{
    CxImage image;
    ASSERT_NE(image.Create(5, 3, 24, 0), nullptr); // rows of 15 pixel bytes and 1 padding byte
    uint8_t* const block = image.GetBits(0);
    std::memset(block, 0xAB, image.GetHeader().biSizeImage);

    ASSERT_NE(image.CreateForOverwrite(5, 3, 24, 0), nullptr);
    EXPECT_EQ(image.GetBits(0), block);
    for (uint32_t y = 0; y < 3; ++y) {
        EXPECT_EQ(image.GetBits(y)[0], 0xAB) << "pixels are left for the caller";
        EXPECT_EQ(image.GetBits(y)[15], 0) << "padding never carries old bytes";
    }

    // Creating anew clears the pixels of a kept block too.
    ASSERT_NE(image.Create(5, 3, 24, 0), nullptr);
    EXPECT_EQ(image.GetBits(2)[7], 0);

    // Another size or depth is a block of its own, with the new header.
    ASSERT_NE(image.CreateForOverwrite(6, 3, 24, 0), nullptr);
    EXPECT_EQ(image.GetEffWidth(), 20u);
    EXPECT_EQ(image.GetBits(0)[18], 0);
    ASSERT_NE(image.CreateForOverwrite(6, 3, 8, 0), nullptr);
    EXPECT_EQ(image.GetHeader().biClrUsed, 256u);
    EXPECT_EQ(image.GetPalette()[255].red, 0);

    EXPECT_EQ(image.CreateForOverwrite(0, 3, 24, 0), nullptr);
    EXPECT_FALSE(image.IsValid());
}

} // namespace

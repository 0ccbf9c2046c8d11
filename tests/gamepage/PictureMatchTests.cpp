#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gamepage/PictureMatch.h"

namespace {

// One letter a pixel: w white, r red, g green, b blue, k black, K nearly black (blue 5, green 3).
unsigned LetterColour(char letter)
{
    switch (letter) {
    case 'r':
        return 0x0000FF;
    case 'g':
        return 0x00FF00;
    case 'b':
        return 0xFF0000;
    case 'k':
        return 0x000000;
    case 'K':
        return 0x050300;
    default:
        return 0xFFFFFF;
    }
}

PagePixels Drawn(const std::vector<std::string>& rows)
{
    PagePixels pixels;
    pixels.Allocate(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x)
            pixels.SetColour(x, y, LetterColour(rows[y][x]));
    }
    return pixels;
}

const PagePixels Scene = Drawn({
    "wwwwwww",
    "wrbwwww",
    "wgkwrbw",
    "wwwwgKw",
    "wwwwwww",
});
const PagePixels Mark = Drawn({
    "rb",
    "gk",
});

TEST(PictureMatch, FindsTheFirstCornerInRowOrderWithinTheRectangle)
{
    struct Case {
        PixelRect within;
        int tolerance;
        PixelPoint expected;
    };
    const Case cases[] = {
        {{0, 0, 6, 4}, 0, {1, 1}},     // the first of two copies
        {{0, 0, 6, 4}, 5, {1, 1}},     // the first still wins
        {{3, 0, 6, 4}, 0, {-1, -1}},   // the second copy is off by 5 in blue
        {{3, 0, 6, 4}, 4, {-1, -1}},   // by more than the tolerance
        {{3, 0, 6, 4}, 5, {4, 2}},     // within it
        {{4, 2, 5, 3}, 5, {4, 2}},     // the template just fits
        {{4, 2, 5, 2}, 5, {-1, -1}},   // one row short
        {{2, 1, 6, 4}, 5, {4, 2}},     // the first copy only partly inside
        {{-9, -9, 99, 99}, 0, {1, 1}}, // cut to the picture
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindPicture(Scene, Mark, c.within, c.tolerance), c.expected)
            << c.within.left << "," << c.within.top << " tolerance " << c.tolerance;
    }
    EXPECT_EQ(FindPicture(Scene, Mark, 0), (PixelPoint{1, 1}));
    EXPECT_EQ(FindPicture(Mark, Scene, 255), (PixelPoint{-1, -1}));
    EXPECT_EQ(FindPicture(Scene, PagePixels{}, 0), (PixelPoint{-1, -1}));
}

TEST(PictureMatch, ColoursAgreeChannelByChannel)
{
    struct Case {
        unsigned a;
        unsigned b;
        int tolerance;
        bool agree;
    };
    const Case cases[] = {
        {0x000000, 0x050000, 5, true},  {0x000000, 0x060000, 5, false}, {0x0000FF, 0x0000FA, 5, true},
        {0x00FF00, 0x00F900, 5, false}, {0x123456, 0x123456, 0, true},  {0xFFFFFF, 0x000000, 254, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColoursAgree(c.a, c.b, c.tolerance), c.agree) << std::hex << c.a << " " << c.b;
}

} // namespace

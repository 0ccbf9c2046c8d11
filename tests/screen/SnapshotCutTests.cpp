// Cutting a rectangle out of the snapshot picture into a picture that is kept from pass to pass:
// every pixel of each cut is the snapshot's or black, never one of an earlier cut.
#include <gtest/gtest.h>

#include "screen/SnapshotCut.h"

namespace {

// A 6 x 4 picture whose pixel (x, y), y from the top, has blue 40 x + 10, green 50 y + 10, red 7.
void DrawNumberedPicture(CxImage& picture)
{
    ASSERT_NE(picture.Create(6, 4, 24, 0), nullptr);
    for (long y = 0; y < 4; ++y)
        for (long x = 0; x < 6; ++x)
            picture.SetPixelColor(x, 3 - y,
                                  RgbQuad{static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(50 * y + 10), 7, 0});
}

// The cut's pixels, top row first, as "x,y" of the picture's pixel or "-" for black.
std::string Describe(const CxImage& cut)
{
    std::string text;
    for (long y = static_cast<long>(cut.GetHeight()) - 1; y >= 0; --y) {
        for (long x = 0; x < static_cast<long>(cut.GetWidth()); ++x) {
            const RgbQuad pixel = cut.GetPixelColor(x, y);
            if (pixel.blue == 0 && pixel.green == 0 && pixel.red == 0)
                text += "- ";
            else
                text += std::to_string((pixel.blue - 10) / 40) + "," + std::to_string((pixel.green - 10) / 50) + " ";
        }
        text += "/ ";
    }
    return text;
}

TEST(SnapshotCut, AKeptCutHoldsOnlyThePicturesPixelsOrBlack)
{
    CxImage picture;
    DrawNumberedPicture(picture);
    CxImage cut;
    ASSERT_TRUE(CutPictureRect(picture, PixelRect{1, 1, 3, 2}, cut));
    EXPECT_EQ(Describe(cut), "1,1 2,1 3,1 / 1,2 2,2 3,2 / ");
    const uint8_t* const block = cut.GetBits();

    struct Case {
        PixelRect rect;
        const char* pixels;
    } cases[] = {
        {{2, 0, 4, 1}, "2,0 3,0 4,0 / 2,1 3,1 4,1 / "},
        {{4, 3, 6, 4}, "4,3 5,3 - / - - - / "}, // past the right and bottom edges
        {{-2, -1, 0, 0}, "- - - / - - 0,0 / "}, // past the left and top edges
        {{10, 10, 12, 11}, "- - - / - - - / "}, // wholly outside
        {{3, 2, 5, 3}, "3,2 4,2 5,2 / 3,3 4,3 5,3 / "},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CutPictureRect(picture, c.rect, cut));
        EXPECT_EQ(Describe(cut), c.pixels) << c.rect.left << "," << c.rect.top;
        EXPECT_EQ(cut.GetBits(), block); // the same size keeps the block
    }

    EXPECT_FALSE(CutPictureRect(picture, PixelRect{3, 3, 2, 3}, cut));
    EXPECT_FALSE(cut.IsValid());
}

} // namespace

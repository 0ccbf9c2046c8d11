#include "toolkit/PictureRegions.h"

#include <gtest/gtest.h>

#include "tests/toolkit/AsciiImage.h"
#include "toolkit/TemplatePictures.h"

namespace {

// A 7x5 window picture with a 2x2 red-blue mark at its right edge and black pixels in the corner.
void DrawWindow(CxImage& picture)
{
    DrawAscii(picture, {
                           ".......",
                           ".....rb",
                           ".....br",
                           ".#.....",
                           "##.....",
                       });
}

void DrawMark(CxImage& mark) { DrawAscii(mark, {"rb", "br"}); }

} // namespace

TEST(PictureRegions, FindsTheMarkAsTheCentreInWindowCoordinates)
{
    CxImage picture, mark;
    DrawWindow(picture);
    DrawMark(mark);
    struct Case {
        PixelRect rect;
        bool found;
    } cases[] = {
        {{0, 0, 6, 4}, true},   // the whole picture
        {{4, 1, 6, 2}, true},   // just around the mark
        {{4, 1, 9, 8}, true},   // reaching beyond the picture: clipped, the mark still fits
        {{6, 0, 12, 4}, false}, // only the mark's right column lies inside
        {{7, 0, 12, 4}, false}, // wholly outside
        {{-5, -5, 5, 5}, false},
    };
    for (const Case& c : cases) {
        PixelPoint point{-7, -7};
        EXPECT_EQ(FindTemplateInPicture(picture, mark, point, c.rect), c.found) << c.rect.left << "," << c.rect.top;
        if (c.found) {
            EXPECT_EQ(point.x, 6);
            EXPECT_EQ(point.y, 2);
        } else {
            EXPECT_EQ(point.x, -7);
        }
    }
}

TEST(PictureRegions, CountsOnlyPixelsInsideThePicture)
{
    CxImage picture;
    DrawWindow(picture);
    const ColorRef black = MakeColorRef(0, 0, 0);
    EXPECT_EQ(CountColorPixelsInPicture(picture, black, PixelRect{0, 0, 6, 4}, 5), 3);
    // Beyond the bottom-left corner there is nothing, not black.
    EXPECT_EQ(CountColorPixelsInPicture(picture, black, PixelRect{-10, 3, 1, 20}, 5), 3);
    EXPECT_EQ(CountColorPixelsInPicture(picture, black, PixelRect{7, 0, 20, 4}, 5), 0);
}

TEST(PictureRegions, CropGivesTheClippedRectangleAndItsOrigin)
{
    CxImage picture, crop;
    DrawWindow(picture);
    PixelPoint origin;
    ASSERT_TRUE(CropPictureRect(picture, PixelRect{5, -3, 9, 1}, crop, origin));
    EXPECT_EQ(origin.x, 5);
    EXPECT_EQ(origin.y, 0);
    EXPECT_EQ(crop.GetWidth(), 2u);
    EXPECT_EQ(crop.GetHeight(), 2u);
    const RgbQuad red = crop.GetPixelColor(0, 0); // bottom-left of the crop: window (5, 1)
    EXPECT_EQ(red.red, 200);
    EXPECT_FALSE(CropPictureRect(picture, PixelRect{3, 2, 2, 4}, crop, origin));
    EXPECT_FALSE(crop.IsValid());
}

TEST(TemplatePictures, DecodesEachNumberOnceAndForgetsOnANewSource)
{
    int calls = 0;
    SetTemplateSource([&calls](int number, CxImage& picture) {
        ++calls;
        if (number != 5)
            return false;
        DrawMark(picture);
        return true;
    });
    const CxImage* first = TemplatePicture(5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TemplatePicture(5), first);
    EXPECT_EQ(TemplatePicture(6), nullptr);
    EXPECT_EQ(TemplatePicture(6), nullptr);
    EXPECT_EQ(calls, 2);

    CxImage picture;
    DrawWindow(picture);
    PixelPoint point;
    EXPECT_TRUE(FindResTemplateInPicture(picture, 5, point, PixelRect{0, 0, 6, 4}));
    EXPECT_FALSE(FindResTemplateInPicture(picture, 6, point, PixelRect{0, 0, 6, 4}));

    SetTemplateSource({});
    EXPECT_EQ(TemplatePicture(5), nullptr);
}

#include <windows.h>

#include <gtest/gtest.h>

#include "recognition/TextRecog.h"
#include "tests/recognition/GlyphDrawing.h"
#include "tests/recognition/PictureWindow_win.h"
#include "tests/recognition/ReaderColours.h"

namespace {

TEST(ReadTextOnScreen, ReadsANumberThatAWindowShows)
{
    const struct {
        const char* digits;
        int fontRows;
    } numbers[] = {{"0123456789", 10}, {"28031564", 14}};
    for (const ReaderColours& colours : kReaderColours) {
        for (const auto& number : numbers) {
            SCOPED_TRACE(testing::Message() << colours.name << ", " << number.digits);
            // The number sits at (23, 17) of a larger window, with blank margins around it.
            GlyphLine line = DigitLine(number.digits, number.fontRows);
            line.left = 23;
            line.top = 17;
            line.right = 30;
            line.bottom = 12;
            CxImage picture;
            ASSERT_TRUE(DrawGlyphLine(picture, line, colours.drawnText, colours.drawnBack));
            PictureWindow window(140, 90, picture);
            ASSERT_TRUE(window.SnapshotWhenShown(picture));

            TextRecog reader;
            reader.SetSource(window.Handle(), 20, 15);
            const int right = static_cast<int>(picture.GetWidth()) - 10;
            const int bottom = static_cast<int>(picture.GetHeight()) - 6;
            const CString text = reader.ReadText(20, 15, right, bottom, colours.textColour, colours.backColour, 0,
                                                 colours.tolerance, 1, 1);
            EXPECT_STREQ(text.c_str(), number.digits);
            EXPECT_EQ(TextRecog::ToNumber(text), TextRecog::ToNumber(CString(number.digits)));
        }
    }
}

TEST(ReadTextOnScreen, RecognizesAGlyphInADeviceBitmap)
{
    CxImage glyph;
    ASSERT_TRUE(DrawGlyph(glyph, DigitRows('7', 10), 0x340101, 0xFFFFFF));
    HBITMAP bitmap = glyph.MakeBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(TextRecog::RecognizeGlyph(bitmap, 0x340101, 0xFFFFFF, 20), '7');
    // The bitmap stays the caller's: it is still there to delete.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(TextRecog::RecognizeGlyph(static_cast<HBITMAP>(nullptr), 0x340101, 0xFFFFFF, 20),
              static_cast<char>(0xFF));
}

} // namespace

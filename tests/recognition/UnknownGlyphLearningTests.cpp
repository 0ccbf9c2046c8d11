#include "recognition/TextRecog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/recognition/GlyphDrawing.h"
#include "tests/recognition/ReadingFixtures.h"
#include "toolkit/ColorSearch.h"
#include "toolkit/DebugLog.h"
#include "toolkit/PixelHash.h"
#include "toolkit/TrueColorView.h"

// The learning aid appends to the one debug log of the program: these tests run one at a time.
namespace {

std::string LastLine(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::string last;
    while (std::getline(file, line))
        last = line;
    if (!last.empty() && last.back() == '\r')
        last.pop_back();
    return last;
}

bool FileExists(const std::string& path)
{
    std::ifstream file(path);
    return file.good();
}

std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(TextReading, LearningWritesEachUnknownGlyphOnceWithItsRunsInTheLog)
{
    const std::string folder = testing::TempDir();
    const CString prefix((folder + "recognition_learn_").c_str());
    const int before = TextRecog::UnknownGlyphDumpCount();

    GlyphLine line = DigitLine("1", 10);
    line.glyphs.push_back(Box());
    line.glyphs.push_back(DigitRows('2', 10));
    line.glyphs.push_back(Box());
    line.glyphs.push_back(GlyphRows(10, std::vector<int>{1, 3, 1}));
    CxImage image;
    ASSERT_TRUE(DrawGlyphLine(image, line, kBlack, kWhite));
    const CString text = TextRecog::ReadTextInImage(image, RectOf(image), kBlack, kWhite, true, prefix, 20, 1, true);
    EXPECT_STREQ(text.c_str(), "1.2..");

    // Two distinct unknown glyphs: two files numbered without gaps, one log line each.
    EXPECT_EQ(TextRecog::UnknownGlyphDumpCount(), before + 2);
    for (int n = before + 1; n <= before + 2; ++n) {
        const std::string path = prefix.str() + std::to_string(n) + ".bmp";
        EXPECT_TRUE(FileExists(path)) << path;
        std::remove(path.c_str());
    }
    EXPECT_FALSE(FileExists(prefix.str() + std::to_string(before + 3) + ".bmp"));
    const std::string last = LastLine(DebugLogPath());
    EXPECT_NE(last.find("return 'new lett " + std::to_string(before + 2) + "' ; ,1,3,1,0,"), std::string::npos)
        << last;

    // Without learning nothing is written.
    TextRecog::ReadTextInImage(image, RectOf(image), kBlack, kWhite, false, prefix, 20, 1, true);
    EXPECT_EQ(TextRecog::UnknownGlyphDumpCount(), before + 2);
}

TEST(TextReading, LearningWritesTheGlyphOfAReadBinarised)
{
    // Text and background only near the colours asked for: the file shows them as those colours.
    const ColorRef text = MakeColorRef(12, 3, 18);
    const ColorRef back = MakeColorRef(240, 251, 236);
    const GlyphRows bar(9, std::vector<int>{1, 6, 1});
    GlyphLine line;
    line.glyphs.push_back(bar);
    CxImage image;
    ASSERT_TRUE(DrawGlyphLine(image, line, text, back));
    const CString prefix((testing::TempDir() + "recognition_read_").c_str());
    const CString read = TextRecog::ReadTextInImage(image, RectOf(image), kBlack, kWhite, true, prefix, 20, 1, true);
    ASSERT_STREQ(read.c_str(), ".");
    const int n = TextRecog::UnknownGlyphDumpCount();
    const std::string path = prefix.str() + std::to_string(n) + ".bmp";

    CxImage expected;
    ASSERT_TRUE(DrawGlyph(expected, bar, kBlack, kWhite));
    uint32_t hash = 0;
    ASSERT_TRUE(BitmapPixelCrc(expected, hash));
    const std::string expectedPath = testing::TempDir() + "recognition_read_expected.bmp";
    ASSERT_TRUE(expected.Save(expectedPath.c_str(), CXIMAGE_FORMAT_BMP));
    EXPECT_EQ(FileBytes(path), FileBytes(expectedPath));
    std::remove(path.c_str());
    std::remove(expectedPath.c_str());
    char logLine[96];
    std::snprintf(logLine, sizeof logLine, "case 0x%x: return 'new lett %d' ; ,1,6,1,0,", hash, n);
    EXPECT_EQ(LastLine(DebugLogPath()).rfind(logLine, 0), 0u);
}

TEST(TextReading, LearningLogLineHoldsTheHashAndTheRunList)
{
    const ColorRef text = MakeColorRef(30, 40, 50);
    CxImage glyph;
    ASSERT_TRUE(DrawGlyph(glyph, GlyphRows{{2, 3, 2}, {7}}, text, kWhite));
    // The hash is the binarised glyph's, the picture the classifier sees.
    CxImage binarised;
    ASSERT_TRUE(CopyAsTrueColor(glyph, binarised));
    ASSERT_TRUE(BinarizeBitmap(binarised, text, kWhite, 0));
    uint32_t hash = 0;
    ASSERT_TRUE(BitmapPixelCrc(binarised, hash));

    const CString prefix((testing::TempDir() + "recognition_line_").c_str());
    TextRecog::DumpUnknownGlyph(glyph, text, kWhite, 0, prefix);
    const int n = TextRecog::UnknownGlyphDumpCount();
    const std::string path = prefix.str() + std::to_string(n) + ".bmp";
    EXPECT_TRUE(FileExists(path));
    std::remove(path.c_str());
    char expected[96];
    std::snprintf(expected, sizeof expected, "case 0x%x: return 'new lett %d' ; ,2,3,2,0,7,0,-1", hash, n);
    EXPECT_EQ(LastLine(DebugLogPath()), std::string(expected));
}

} // namespace

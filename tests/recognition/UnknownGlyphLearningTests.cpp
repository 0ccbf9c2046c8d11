#include "recognition/TextRecog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/recognition/GlyphDrawing.h"
#include "tests/recognition/ReadingFixtures.h"
#include "toolkit/DebugLog.h"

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

TEST(TextReading, LearningLogLineHoldsTheHashAndTheRunList)
{
    CxImage glyph;
    ASSERT_TRUE(DrawGlyph(glyph, GlyphRows{{2, 3, 2}, {7}}, MakeColorRef(30, 40, 50), kWhite));
    const CString prefix((testing::TempDir() + "recognition_line_").c_str());
    TextRecog::DumpUnknownGlyph(glyph, MakeColorRef(30, 40, 50), kWhite, 0, prefix);
    const std::string path = prefix.str() + std::to_string(TextRecog::UnknownGlyphDumpCount()) + ".bmp";
    EXPECT_TRUE(FileExists(path));
    std::remove(path.c_str());
    const std::string last = LastLine(DebugLogPath());
    const std::string expectedEnd = "' ; ,2,3,2,0,7,0,-1";
    ASSERT_GE(last.size(), expectedEnd.size());
    EXPECT_EQ(last.substr(last.size() - expectedEnd.size()), expectedEnd);
    EXPECT_EQ(last.rfind("case 0x", 0), 0u) << last;
}

} // namespace

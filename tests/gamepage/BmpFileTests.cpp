#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tests/gamepage/BmpFile.h"

namespace
{

void Put32(std::vector<unsigned char>& b, size_t at, unsigned value)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A 3 x 2 picture, bottom row first in the file, rows padded to 12 bytes:
//   top:    red   green blue
//   bottom: white black grey
std::vector<unsigned char> SmallBmp(int heightSign, int bits)
{
    std::vector<unsigned char> b(54 + 24, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<unsigned>(b.size()));
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, 3);
    Put32(b, 22, static_cast<unsigned>(2 * heightSign));
    b[26] = 1;
    b[28] = static_cast<unsigned char>(bits);
    const unsigned char top[9] = {0, 0, 255, 0, 255, 0, 255, 0, 0};
    const unsigned char bottom[9] = {255, 255, 255, 0, 0, 0, 128, 128, 128};
    const unsigned char* first = heightSign > 0 ? bottom : top;
    const unsigned char* second = heightSign > 0 ? top : bottom;
    std::copy(first, first + 9, b.begin() + 54);
    std::copy(second, second + 9, b.begin() + 66);
    return b;
}

// Named after the running test: ctest runs each case as a process of its own, side by side.
std::string WriteTemp(const std::vector<unsigned char>& bytes)
{
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string path = testing::TempDir() + "gamepage-bmp-" + test + ".bmp";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

TEST(BmpFile, ReadsBothRowOrdersTopDown)
{
    for (int sign : {1, -1}) {
        PagePixels pixels;
        std::string path = WriteTemp(SmallBmp(sign, 24));
        ASSERT_TRUE(ReadBmpFile(path, pixels)) << sign;
        std::remove(path.c_str());
        EXPECT_EQ(pixels.width, 3);
        EXPECT_EQ(pixels.height, 2);
        EXPECT_EQ(pixels.ColourAt(0, 0), 0x0000FFu) << sign;
        EXPECT_EQ(pixels.ColourAt(1, 0), 0x00FF00u) << sign;
        EXPECT_EQ(pixels.ColourAt(2, 0), 0xFF0000u) << sign;
        EXPECT_EQ(pixels.ColourAt(0, 1), 0xFFFFFFu) << sign;
        EXPECT_EQ(pixels.ColourAt(2, 1), 0x808080u) << sign;
    }
}

TEST(BmpFile, RefusesOtherFiles)
{
    std::vector<unsigned char> truncated = SmallBmp(1, 24);
    truncated.resize(70);
    std::vector<unsigned char> notBmp = SmallBmp(1, 24);
    notBmp[0] = 'X';
    for (const auto& bytes : {SmallBmp(1, 32), truncated, notBmp}) {
        PagePixels pixels;
        std::string path = WriteTemp(bytes);
        EXPECT_FALSE(ReadBmpFile(path, pixels));
        std::remove(path.c_str());
    }
    PagePixels pixels;
    EXPECT_FALSE(ReadBmpFile(testing::TempDir() + "no-such-file.bmp", pixels));
}

} // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/toolkit/AsciiImage.h"
#include "toolkit/ImageBuffer.h"

namespace {

std::vector<uint8_t> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t LittleEndianAt(const std::vector<uint8_t>& bytes, size_t offset, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(offset + i);
    return value;
}

std::string TempPath(const char* name) { return testing::TempDir() + name; }

RgbQuad Quad(uint8_t red, uint8_t green, uint8_t blue)
{
    RgbQuad q;
    q.red = red;
    q.green = green;
    q.blue = blue;
    return q;
}

TEST(CxImage, CreateMapsDepthsAndPadsRows)
{
    struct Case {
        uint32_t width, bitsAsked, bits, colors, rowWidth;
    } cases[] = {
        {3, 24, 24, 0, 12}, {4, 24, 24, 0, 12}, {3, 32, 24, 0, 12}, {3, 16, 24, 0, 12},
        {1, 1, 1, 2, 4},    {1, 0, 1, 2, 4},    {33, 1, 1, 2, 8},   {9, 2, 4, 16, 8},
        {9, 4, 4, 16, 8},   {5, 5, 8, 256, 8},  {4, 8, 8, 256, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.bitsAsked);
        CxImage image;
        ASSERT_NE(image.Create(c.width, 7, c.bitsAsked, 0), nullptr);
        const ImageInfoHeader& head = image.GetHeader();
        EXPECT_EQ(image.GetBpp(), c.bits);
        EXPECT_EQ(head.biClrUsed, c.colors);
        EXPECT_EQ(image.GetEffWidth(), c.rowWidth);
        EXPECT_EQ(head.biSizeImage, c.rowWidth * 7);
        EXPECT_EQ(image.GetSize(), 40 + c.colors * 4 + c.rowWidth * 7);
        EXPECT_EQ(head.biXPelsPerMeter, 3780);
        EXPECT_EQ(head.biYPelsPerMeter, 3780);
        EXPECT_EQ(image.IsIndexed(), c.colors != 0);
        for (uint32_t i = 0; i < c.colors; ++i)
            EXPECT_EQ(image.GetPalette()[i].red | image.GetPalette()[i].green | image.GetPalette()[i].blue, 0);
        EXPECT_EQ(image.GetBits(0) + c.rowWidth * 6, image.GetBits(6));
        EXPECT_EQ(image.GetBits(7), nullptr);
    }
}

TEST(CxImage, RefusedSizesLeaveTheImageEmptyWithTheirText)
{
    struct Case {
        uint32_t width, height, bits;
        const char* text;
    } cases[] = {
        {0, 5, 24, "CxImage::Create : width and height must be greater than zero"},
        {5, 0, 24, "CxImage::Create : width and height must be greater than zero"},
        {100000, 100000, 24, "CXIMAGE_MAX_MEMORY exceeded"},
        {65536, 65536, 1, "CXIMAGE_MAX_MEMORY exceeded"}, // 2^32 pixels: would wrap in 32 bits
        {0xFFFFFFFFu, 1, 1, "CXIMAGE_MAX_MEMORY exceeded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        CxImage image;
        ASSERT_NE(image.Create(2, 2, 24, 0), nullptr);
        EXPECT_EQ(image.Create(c.width, c.height, c.bits, 0), nullptr);
        EXPECT_STREQ(image.GetLastError(), c.text);
        EXPECT_FALSE(image.IsValid());
        EXPECT_EQ(image.GetWidth(), 0u);
        EXPECT_EQ(image.GetBits(0), nullptr);
    }
}

TEST(CxImage, MemoryGuardPassesScreenSizedImages)
{
    CxImage image;
    EXPECT_NE(image.Create(7680, 4320, 32, 0), nullptr) << image.GetLastError();
    EXPECT_EQ(image.GetEffWidth(), 7680u * 3);
}

TEST(CxImage, PixelsAreBlueGreenRedInRowsFromTheBottom)
{
    CxImage image;
    DrawAscii(image, {
                         "rb.",
                         "#gy",
                     });
    const uint8_t* bottom = image.GetBits(0);
    const uint8_t* top = image.GetBits(1);
    // Bottom row "#gy": black, then green (30,180,40) as blue, green, red bytes.
    EXPECT_EQ(std::vector<uint8_t>(bottom, bottom + 6), (std::vector<uint8_t>{0, 0, 0, 40, 180, 30}));
    EXPECT_EQ(std::vector<uint8_t>(top, top + 3), (std::vector<uint8_t>{20, 10, 200}));
    EXPECT_EQ(ColorAtTop(image, 1, 0), MakeColorRef(20, 10, 200));

    // Outside the picture reads give the bottom-left pixel and writes change nothing.
    const RgbQuad outside = image.GetPixelColor(3, 0, false);
    EXPECT_EQ(outside.red, 0);
    image.SetPixelColorRef(-1, 0, MakeColorRef(1, 2, 3));
    image.SetPixelColorRef(0, 2, MakeColorRef(1, 2, 3));
    EXPECT_EQ(ColorAtTop(image, 0, 1), MakeColorRef(0, 0, 0));
    EXPECT_EQ(ColorAtTop(image, 0, 0), MakeColorRef(200, 10, 20));
}

TEST(CxImage, IndexedImagesStoreTheNearestPaletteEntry)
{
    struct Case {
        uint32_t bits;
        long x;
        size_t byteIndex;
        uint8_t byteValue;
    } cases[] = {
        {8, 2, 2, 2},    // one byte a pixel
        {4, 2, 1, 0x20}, // even pixel in the high nibble
        {4, 3, 1, 0x02}, // odd pixel in the low nibble
        {1, 2, 0, 0x20}, // leftmost pixel in the top bit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, x " << c.x);
        CxImage image;
        ASSERT_NE(image.Create(5, 1, c.bits, 0), nullptr);
        RgbQuad* palette = image.GetPalette();
        palette[1] = c.bits > 1 ? Quad(250, 0, 0) : Quad(0, 0, 250);
        if (c.bits > 1) {
            palette[2] = Quad(0, 0, 250);
            palette[3] = Quad(0, 0, 250); // equal to 2: the first of equals wins
        }
        const uint8_t expectedIndex = c.bits > 1 ? 2 : 1;
        image.SetPixelColor(c.x, 0, Quad(10, 10, 240));
        EXPECT_EQ(image.GetBits(0)[c.byteIndex], c.byteValue);
        const RgbQuad read = image.GetPixelColor(c.x, 0, false);
        EXPECT_EQ(read.blue, palette[expectedIndex].blue);
        EXPECT_EQ(read.red, palette[expectedIndex].red);
        EXPECT_EQ(image.GetPixelColor(c.x + 1, 0, false).red, 0);
    }
}

TEST(CxImage, MixTurnsAgreeingChannelsBlackAndKeepsTheBitDifference)
{
    CxImage base;
    DrawAscii(base, {
                        "rgb",
                        "y#.",
                    });
    CxImage same;
    DrawAscii(same, {
                        "rgb",
                        "y#.",
                    });
    base.Mix(same, CxImageMixXor, 0, 0, false, 0);
    for (long y = 0; y < 2; ++y)
        for (long x = 0; x < 3; ++x)
            EXPECT_EQ(ColorAtTop(base, x, y), 0u) << x << "," << y;

    CxImage a;
    DrawAscii(a, {
                     "rg",
                     "#.",
                 });
    CxImage b;
    b.Create(2, 2, 24, 0);
    const ColorRef near = MakeColorRef(201, 12, 20); // r off by 1 and 2
    for (long y = 0; y < 2; ++y)
        for (long x = 0; x < 2; ++x)
            b.SetPixelColorRef(x, y, near);
    CxImage thresholdAll;
    DrawAscii(thresholdAll, {"rg", "#."});
    thresholdAll.Mix(b, CxImageMixXor, 0, 0, false, 255);
    EXPECT_EQ(ColorAtTop(thresholdAll, 1, 1), 0u);

    a.Mix(b, CxImageMixXor, 0, 0, false, 1);
    EXPECT_EQ(ColorAtTop(a, 0, 0), MakeColorRef(0, 10 ^ 12, 0)); // red within 1, green off by 2
    EXPECT_EQ(ColorAtTop(a, 1, 1), MakeColorRef(255 ^ 201, 255 ^ 12, 255 ^ 20));
}

TEST(CxImage, MixLeavesPixelsWithoutAPartnerUnchanged)
{
    CxImage a;
    DrawAscii(a, {
                     "rgb",
                     "rgb",
                     "rgb",
                 });
    CxImage source;
    DrawAscii(source, {
                          "rg",
                          "rg",
                      });
    // Offsets (1, 0): pixel (x, y) meets the source's (x + 1, y); rows from the bottom.
    a.Mix(source, CxImageMixXor, 1, 0, false, 0);
    EXPECT_EQ(ColorAtTop(a, 0, 2), MakeColorRef(200 ^ 30, 10 ^ 180, 20 ^ 40)); // r against g
    EXPECT_EQ(ColorAtTop(a, 1, 2), DefaultLegend().at('g'));                   // beyond the source's right
    EXPECT_EQ(ColorAtTop(a, 0, 0), DefaultLegend().at('r'));                   // above the source's top

    CxImage b;
    DrawAscii(b, {"rgb"});
    b.Mix(source, CxImageMixXor, 5, -3, false, 0); // no overlap at all
    EXPECT_EQ(ColorAtTop(b, 2, 0), DefaultLegend().at('b'));
    b.Mix(source, CxImageMixXor, 50, 0, false, 0); // rows meet, columns do not
    EXPECT_EQ(ColorAtTop(b, 0, 0), DefaultLegend().at('r'));

    // Negative offsets: pixel (1, 0) meets the source's (0, 0), pixel (0, 0) has no partner.
    CxImage c;
    DrawAscii(c, {"rrb"});
    c.Mix(source, CxImageMixXor, -1, 0, false, 0);
    EXPECT_EQ(ColorAtTop(c, 0, 0), DefaultLegend().at('r'));
    EXPECT_EQ(ColorAtTop(c, 1, 0), 0u);
    EXPECT_EQ(ColorAtTop(c, 2, 0), MakeColorRef(20 ^ 30, 10 ^ 180, 200 ^ 40));
}

TEST(CxImage, MixOfIndexedImagesGoesThroughThePalette)
{
    CxImage a;
    ASSERT_NE(a.Create(3, 1, 8, 0), nullptr);
    a.GetPalette()[1] = RgbQuad{20, 10, 200, 0};
    a.GetPalette()[2] = RgbQuad{60, 190, 210, 0};
    a.SetPixelColor(0, 0, a.GetPalette()[1]);
    a.SetPixelColor(2, 0, a.GetPalette()[1]);
    CxImage b;
    DrawAscii(b, {"r#g"});
    a.Mix(b, CxImageMixXor, 0, 0, false, 5);
    // Red against red is black (entry 0); black against black stays black; red against
    // green is (214, 190, 60), nearest to entry 2.
    EXPECT_EQ(a.GetBits(0)[0], 0);
    EXPECT_EQ(a.GetBits(0)[1], 0);
    EXPECT_EQ(a.GetBits(0)[2], 2);
}

TEST(CxImageSave, WritesTheBmpFileBytes)
{
    CxImage image;
    DrawAscii(image, {
                         "rb",
                         "g#",
                     });
    const std::string path = TempPath("vantrel-2x2.bmp");
    ASSERT_TRUE(image.Save(path.c_str(), CXIMAGE_FORMAT_BMP)) << image.GetLastError();
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 70u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(LittleEndianAt(bytes, 2, 4), 70u);
    EXPECT_EQ(LittleEndianAt(bytes, 6, 4), 0u);
    EXPECT_EQ(LittleEndianAt(bytes, 10, 4), 54u);
    EXPECT_EQ(LittleEndianAt(bytes, 14, 4), 40u);
    EXPECT_EQ(LittleEndianAt(bytes, 18, 4), 2u);
    EXPECT_EQ(LittleEndianAt(bytes, 22, 4), 2u);
    EXPECT_EQ(LittleEndianAt(bytes, 26, 2), 1u);
    EXPECT_EQ(LittleEndianAt(bytes, 28, 2), 24u);
    EXPECT_EQ(LittleEndianAt(bytes, 34, 4), 16u);
    EXPECT_EQ(LittleEndianAt(bytes, 38, 4), 3780u);
    EXPECT_EQ(LittleEndianAt(bytes, 46, 4), 0u);
    // Bottom row first: green then black, two padding bytes.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54, bytes.begin() + 62),
              (std::vector<uint8_t>{40, 180, 30, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 62, bytes.begin() + 68),
              (std::vector<uint8_t>{20, 10, 200, 200, 10, 20}));
    std::remove(path.c_str());
}

TEST(CxImageSave, FileSizeFollowsTheRowWidth)
{
    struct Case {
        uint32_t width, height, bits, size;
    } cases[] = {{1, 1, 24, 58},
                 {3, 5, 24, 54 + 12 * 5},
                 {13, 2, 24, 54 + 40 * 2},
                 {9, 3, 4, 54 + 64 + 8 * 3},
                 {2, 2, 8, 54 + 1024 + 4 * 2}};
    const std::string path = TempPath("vantrel-size.bmp");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.bits);
        CxImage image;
        ASSERT_NE(image.Create(c.width, c.height, c.bits, 0), nullptr);
        ASSERT_TRUE(image.Save(path.c_str(), CXIMAGE_FORMAT_BMP));
        const std::vector<uint8_t> bytes = ReadFileBytes(path);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(LittleEndianAt(bytes, 10, 4), 54u + image.GetPaletteSize());
    }
    std::remove(path.c_str());
}

TEST(CxImageSave, FailuresReturnFalseWithTheirText)
{
    const std::string path = TempPath("vantrel-fail.bmp");
    CxImage image;
    DrawAscii(image, {"r"});
    EXPECT_FALSE(image.Save(path.c_str(), CXIMAGE_FORMAT_UNKNOWN));
    EXPECT_STREQ(image.GetLastError(), "Encode: Unknown format");
    EXPECT_TRUE(ReadFileBytes(path).empty()); // the file was already created

    CxImage empty;
    EXPECT_FALSE(empty.Save(path.c_str(), CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(empty.GetLastError(), "null image!!!");

    EXPECT_FALSE(image.Encode(nullptr, CXIMAGE_FORMAT_BMP));
    EXPECT_STREQ(image.GetLastError(), "null file handler");

    const std::string noFolder = TempPath("vantrel-no-such-folder/x.bmp");
    EXPECT_FALSE(image.Save(noFolder.c_str(), CXIMAGE_FORMAT_BMP));
    std::remove(path.c_str());
}

// A file that takes only the first `room` bytes, as a full disk does.
class FullFile : public CxIOFile {
public:
    explicit FullFile(size_t room) : m_room(room) {}
    size_t Write(const void*, size_t size, size_t count) override
    {
        const size_t fits = std::min(count, m_room / size);
        m_room -= fits * size;
        return fits;
    }

private:
    size_t m_room;
};

TEST(CxImageSave, AShortWriteIsAFailure)
{
    CxImage image;
    DrawAscii(image, {"rgb", "rgb"});
    for (size_t room : {0u, 14u, 40u}) {
        FullFile file(room);
        EXPECT_FALSE(image.Encode(&file, CXIMAGE_FORMAT_BMP)) << room;
        EXPECT_STRNE(image.GetLastError(), "");
    }
    FullFile roomy(1000);
    EXPECT_TRUE(image.Encode(&roomy, CXIMAGE_FORMAT_BMP));

#ifndef _WIN32
    // The stream buffers the bytes; the full device refuses them when the file is closed.
    EXPECT_FALSE(image.Save("/dev/full", CXIMAGE_FORMAT_BMP));
#endif
}

} // namespace

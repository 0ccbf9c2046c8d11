#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "recognition/GlyphTemplates.h"
#include "recognition/TextRecog.h"
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

ColorRef TakeColour(FuzzBytes& bytes)
{
    switch (bytes.Byte() % 4) {
    case 0:
        return MakeColorRef(0, 0, 0);
    case 1:
        return MakeColorRef(255, 255, 255);
    default: {
        const uint8_t red = bytes.Byte();
        const uint8_t green = bytes.Byte();
        return MakeColorRef(red, green, bytes.Byte());
    }
    }
}

uint32_t TakeDepth(FuzzBytes& bytes)
{
    static const uint32_t Depths[] = {24, 24, 24, 24, 24, 8, 4, 1};
    return Depths[bytes.Byte() % 8];
}

int TakeTolerance(FuzzBytes& bytes)
{
    static const int Tolerances[] = {0, 2, 25, 35, 100, 255, -1};
    const uint8_t pick = bytes.Byte();
    return pick < 7 * 32 ? Tolerances[pick % 7] : bytes.Int8();
}

// Mostly the text and background colours, some near the text colour, a few anything.
ColorRef TakePixel(FuzzBytes& bytes, ColorRef text, ColorRef back)
{
    const uint8_t pick = bytes.Byte();
    switch (pick % 8) {
    case 0:
    case 1:
    case 2:
        return back;
    case 3:
    case 4:
    case 5:
        return text;
    case 6:
        return text ^ static_cast<ColorRef>(pick >> 3) * 0x010101u;
    default: {
        const uint8_t red = bytes.Byte();
        const uint8_t green = bytes.Byte();
        return MakeColorRef(red, green, bytes.Byte());
    }
    }
}

void FillPalette(CxImage& picture, ColorRef text, ColorRef back, FuzzBytes& bytes)
{
    RgbQuad* palette = picture.GetPalette();
    const uint32_t entries = picture.GetPaletteSize() / 4;
    for (uint32_t i = 0; i < entries; ++i) {
        if (i == 0)
            palette[i] = RgbQuadOf(back);
        else if (i == 1)
            palette[i] = RgbQuadOf(text);
        else
            palette[i] = RgbQuad{bytes.Byte(), bytes.Byte(), bytes.Byte(), 0};
    }
}

// The number the digits of a text spell, told without arithmetic on the whole value: leading
// zeros dropped, then anything longer or larger than the 32-bit range stops at its end.
int32_t PlainNumber(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    }
    const bool negative = !text.empty() && text[0] == '-';
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
        digits = limit;
    const int64_t magnitude = digits.empty() ? 0 : std::stoll(digits);
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string CheckToNumber(const std::string& text)
{
    const int32_t read = TextRecog::ToNumber(CString(text));
    const int32_t expected = PlainNumber(text);
    if (read == expected)
        return {};
    return "ToNumber gives " + std::to_string(read) + " where the digits spell " + std::to_string(expected) + "; ";
}

bool IsReaderCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == TextRecog::kUnknownGlyph || c == TextRecog::kGlyphWithoutText;
}

} // namespace

std::string FuzzGlyphReader(const uint8_t* data, size_t size)
{
    FuzzBytes bytes(data, size);
    const int width = bytes.InRange(1, 80);
    const int height = bytes.InRange(1, 28);
    const uint32_t depth = TakeDepth(bytes);
    const ColorRef text = TakeColour(bytes);
    const ColorRef back = TakeColour(bytes);
    const int tolerance = TakeTolerance(bytes);
    const int gap = bytes.InRange(-3, 4);
    const bool trim = bytes.Bool();
    // The rectangle is placed anywhere in the window and may be larger or smaller than the capture.
    PixelRect rect;
    rect.left = bytes.Int16();
    rect.top = bytes.Int16();
    rect.right = rect.left + width - 1 + bytes.InRange(-3, 3);
    rect.bottom = rect.top + height - 1 + bytes.InRange(-3, 3);

    CxImage picture;
    if (!picture.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), depth, 0))
        return "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " could not be made";
    FillPalette(picture, text, back, bytes);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.SetPixelColorRef(x, y, TakePixel(bytes, text, back));
    }

    std::string problems;
    const CString read = TextRecog::ReadTextInImage(picture, rect, text, back, false, CString(), tolerance, gap, trim);
    const CString again = TextRecog::ReadTextInImage(picture, rect, text, back, false, CString(), tolerance, gap, trim);
    if (read != again)
        problems += "two reads of one picture differ; ";
    // Every glyph takes a blank column and at least one text column.
    const int64_t columns = std::min<int64_t>(width, static_cast<int64_t>(rect.right) - rect.left + 1);
    if (read.GetLength() > std::max<int64_t>(columns, 0) / 2)
        problems += std::to_string(read.GetLength()) + " glyphs in " + std::to_string(columns) + " columns; ";
    for (int i = 0; i < read.GetLength(); ++i) {
        if (!IsReaderCharacter(read[i]))
            problems += "the reader gave the character " + std::to_string(static_cast<uint8_t>(read[i])) + "; ";
    }
    problems += CheckToNumber(read.str());

    if (!IsReaderCharacter(TextRecog::RecognizeGlyph(picture, text, back, tolerance)))
        problems += "the classifier named the picture with a character it has no template for; ";

    const int startColumn = bytes.InRange(-2, width + 2);
    const PixelRect whole{0, 0, width - 1, height - 1};
    const int start = TextRecog::FindGlyphStart(picture, whole, startColumn, text);
    if (start < -1 || start >= width - 1)
        problems += "a glyph start at column " + std::to_string(start) + " of " + std::to_string(width) + "; ";
    const int end = TextRecog::FindGlyphEnd(picture, whole, startColumn, text);
    if (end < -1 || end >= width || (end >= 0 && end < startColumn))
        problems +=
            "a glyph end at column " + std::to_string(end) + " from column " + std::to_string(startColumn) + "; ";

    problems += CheckToNumber(std::string(reinterpret_cast<const char*>(bytes.Rest()), bytes.Remaining()));
    return problems;
}

namespace {

// The input that FuzzGlyphReader decodes to a black-on-white picture of the digits in the
// font, one blank column between them, two blank rows above and below, read with the
// tolerance, gap and trimming that the number readers use.
std::string DigitLineInput(const std::string& digits, int fontRows)
{
    std::vector<std::vector<bool>> grid(static_cast<size_t>(fontRows) + 4);
    for (char digit : digits) {
        const std::vector<std::vector<int>> runs = GlyphTemplateRuns(FindGlyphTemplate(digit, fontRows));
        for (auto& row : grid) {
            if (!row.empty())
                row.pop_back(); // the blank column between two glyphs is shared
        }
        for (size_t r = 0; r < grid.size(); ++r) {
            const size_t glyphRow = r - 2;
            if (r < 2 || glyphRow >= runs.size()) {
                grid[r].resize(grid[r].size() +
                                   static_cast<size_t>(GlyphTemplateWidth(FindGlyphTemplate(digit, fontRows))),
                               false);
                continue;
            }
            bool isText = false;
            for (int run : runs[glyphRow]) {
                grid[r].insert(grid[r].end(), static_cast<size_t>(run), isText);
                isText = !isText;
            }
        }
    }
    const int width = static_cast<int>(grid[0].size());
    const int height = static_cast<int>(grid.size());
    std::string input;
    const auto add = [&input](std::initializer_list<int> values) {
        for (int value : values)
            input += static_cast<char>(value);
    };
    add({(width - 1) & 255, (width - 1) >> 8, height - 1, 0}); // the size
    add({0, 0, 1, 1});                                         // 24 bits, black text on white, tolerance 2
    add({4, 0, 1});                                            // gap 1, trimming on
    add({100, 0, 50, 0, 3, 0, 3, 0});                          // the rectangle at (100, 50), as large as the picture
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            add({grid[static_cast<size_t>(y)][static_cast<size_t>(x)] ? 3 : 0});
    }
    return input;
}

} // namespace

std::vector<std::string> GlyphSeeds()
{
    return {DigitLineInput("1234567890", 10), DigitLineInput("2580", 14), DigitLineInput("1", 10),
            DigitLineInput("99999999", 10)};
}

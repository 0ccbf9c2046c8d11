#include "recognition/GlyphTemplates.h"

// Rows are written one per line; each template ends with its digit mark.
const int32_t g_glyphTemplates[kGlyphTemplateTableLength] = {
    // 1: the digit 2, the 14-row font, 11 wide
    2, 2, 2, 3, 2, 0,
    1, 2, 5, 1, 2, 0,
    1, 2, 5, 2, 1, 0,
    8, 2, 1, 0,
    8, 2, 1, 0,
    7, 2, 2, 0,
    6, 2, 3, 0,
    5, 2, 4, 0,
    4, 2, 5, 0,
    3, 2, 6, 0,
    2, 2, 7, 0,
    1, 2, 8, 0,
    1, 9, 1, 0,
    1, 9, 1, 0,
    -2,
    // 2: the digit 8, the 14-row font, 11 wide
    2, 2, 2, 2, 3, 0,
    2, 1, 4, 2, 2, 0,
    1, 2, 5, 1, 2, 0,
    1, 2, 5, 1, 2, 0,
    2, 2, 3, 2, 2, 0,
    3, 5, 3, 0,
    2, 6, 3, 0,
    1, 2, 5, 1, 2, 0,
    1, 2, 5, 2, 1, 0,
    1, 1, 6, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    2, 2, 3, 2, 2, 0,
    3, 5, 3, 0,
    -8,
    // 3: the digit 0, the 14-row font, 11 wide
    3, 2, 1, 3, 2, 0,
    2, 2, 4, 1, 2, 0,
    2, 1, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 6, 1, 1, 0,
    1, 2, 6, 1, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    2, 1, 5, 2, 1, 0,
    2, 1, 5, 1, 2, 0,
    2, 2, 3, 2, 2, 0,
    3, 5, 3, 0,
    -9999,
    // 4: the digit 3, the 14-row font, 11 wide
    2, 2, 2, 2, 3, 0,
    1, 2, 4, 2, 2, 0,
    1, 2, 5, 1, 2, 0,
    8, 1, 2, 0,
    7, 2, 2, 0,
    4, 4, 3, 0,
    4, 4, 3, 0,
    8, 1, 2, 0,
    8, 2, 1, 0,
    8, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    2, 2, 3, 2, 2, 0,
    3, 5, 3, 0,
    -3,
    // 5: the digit 1, the 14-row font, 7 wide
    4, 2, 1, 0,
    3, 3, 1, 0,
    2, 2, 1, 1, 1, 0,
    1, 2, 2, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    -1,
    // 6: the digit 5, the 14-row font, 11 wide
    2, 7, 2, 0,
    2, 2, 7, 0,
    2, 1, 8, 0,
    2, 1, 8, 0,
    2, 1, 1, 3, 4, 0,
    1, 8, 2, 0,
    1, 2, 5, 1, 2, 0,
    8, 2, 1, 0,
    8, 2, 1, 0,
    8, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 1, 2, 0,
    2, 2, 3, 2, 2, 0,
    3, 5, 3, 0,
    -5,
    // 7: the digit 6, the 14-row font, 11 wide
    3, 2, 1, 3, 2, 0,
    2, 1, 5, 1, 2, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 8, 0,
    1, 1, 3, 1, 5, 0,
    1, 1, 1, 5, 3, 0,
    1, 3, 3, 2, 2, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    1, 2, 5, 2, 1, 0,
    2, 1, 5, 1, 2, 0,
    2, 2, 3, 2, 2, 0,
    3, 5, 3, 0,
    -6,
    // 8: the digit 4, the 14-row font, 12 wide
    7, 2, 3, 0,
    6, 3, 3, 0,
    5, 4, 3, 0,
    5, 1, 1, 2, 3, 0,
    4, 1, 2, 2, 3, 0,
    3, 2, 2, 2, 3, 0,
    3, 1, 3, 2, 3, 0,
    2, 1, 4, 2, 3, 0,
    1, 2, 4, 2, 3, 0,
    1, 10, 1, 0,
    7, 2, 3, 0,
    7, 2, 3, 0,
    7, 2, 3, 0,
    7, 2, 3, 0,
    -4,
    // 9: the digit 8, the 10-row font, 9 wide
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    1, 1, 5, 1, 1, 0,
    1, 1, 5, 1, 1, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -8,
    // 10: the digit 0, the 10-row font, 9 wide
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    1, 1, 4, 1, 2, 0,
    1, 1, 4, 1, 2, 0,
    1, 1, 4, 2, 1, 0,
    1, 1, 4, 2, 1, 0,
    1, 1, 4, 1, 2, 0,
    1, 1, 4, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -9999,
    // 11: the digit 8, the 10-row font, 9 wide, again as template 9
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    1, 1, 5, 1, 1, 0,
    1, 1, 5, 1, 1, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -8,
    // 12: the digit 4, the 10-row font, 9 wide
    5, 1, 3, 0,
    5, 1, 3, 0,
    4, 2, 3, 0,
    3, 1, 1, 1, 3, 0,
    5, 1, 3, 0,
    2, 1, 2, 1, 3, 0,
    1, 1, 3, 1, 3, 0,
    1, 7, 1, 0,
    5, 1, 3, 0,
    5, 1, 3, 0,
    -4,
    // 13: the digit 8, the 10-row font, 9 wide, again as template 9
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    1, 1, 5, 1, 1, 0,
    1, 1, 5, 1, 1, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -8,
    // 14: the digit 9, the 10-row font, 9 wide
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    1, 2, 3, 1, 2, 0,
    1, 1, 5, 1, 1, 0,
    2, 1, 3, 2, 1, 0,
    2, 2, 1, 1, 1, 1, 1, 0,
    7, 1, 1, 0,
    6, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    2, 4, 3, 0,
    -9,
    // 15: the digit 5, the 10-row font, 9 wide
    3, 4, 2, 0,
    2, 1, 6, 0,
    2, 1, 6, 0,
    2, 1, 6, 0,
    2, 2, 1, 2, 2, 0,
    7, 1, 1, 0,
    7, 1, 1, 0,
    1, 2, 4, 1, 1, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -5,
    // 16: the digit 6, the 10-row font, 9 wide
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 6, 0,
    1, 1, 7, 0,
    1, 1, 1, 4, 2, 0,
    1, 2, 3, 1, 2, 0,
    1, 2, 4, 1, 1, 0,
    2, 1, 4, 1, 1, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -6,
    // 17: the digit 0, the 10-row font, 9 wide, again as template 10
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    1, 1, 4, 1, 2, 0,
    1, 1, 4, 1, 2, 0,
    1, 1, 4, 2, 1, 0,
    1, 1, 4, 2, 1, 0,
    1, 1, 4, 1, 2, 0,
    1, 1, 4, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -9999,
    // 18: the digit 1, the 10-row font, 6 wide
    4, 1, 1, 0,
    3, 2, 1, 0,
    1, 2, 1, 1, 1, 0,
    4, 1, 1, 0,
    4, 1, 1, 0,
    4, 1, 1, 0,
    4, 1, 1, 0,
    4, 1, 1, 0,
    4, 1, 1, 0,
    4, 1, 1, 0,
    -1,
    // 19: the digit 2, the 10-row font, 9 wide
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    1, 2, 3, 2, 1, 0,
    6, 1, 2, 0,
    6, 1, 2, 0,
    5, 1, 3, 0,
    4, 1, 4, 0,
    2, 2, 5, 0,
    2, 1, 6, 0,
    1, 7, 1, 0,
    -2,
    // 20: the digit 3, the 10-row font, 9 wide
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 3, 1, 2, 0,
    6, 1, 2, 0,
    4, 2, 3, 0,
    6, 1, 2, 0,
    6, 2, 1, 0,
    1, 1, 5, 1, 1, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -3,
    // 21: the digit 5, the 10-row font, 9 wide
    2, 5, 2, 0,
    2, 1, 6, 0,
    2, 1, 6, 0,
    2, 1, 6, 0,
    1, 3, 1, 2, 2, 0,
    6, 1, 2, 0,
    6, 2, 1, 0,
    1, 1, 4, 1, 2, 0,
    1, 2, 3, 1, 2, 0,
    2, 4, 3, 0,
    -5,
    // 22: the digit 6, the 10-row font, 9 wide, again as template 16
    3, 3, 3, 0,
    2, 1, 3, 1, 2, 0,
    2, 1, 6, 0,
    1, 1, 7, 0,
    1, 1, 1, 4, 2, 0,
    1, 2, 3, 1, 2, 0,
    1, 2, 4, 1, 1, 0,
    2, 1, 4, 1, 1, 0,
    2, 1, 3, 1, 2, 0,
    3, 3, 3, 0,
    -6,
    // 23: the digit 7, the 10-row font, 9 wide
    1, 7, 1, 0,
    6, 1, 2, 0,
    5, 2, 2, 0,
    5, 1, 3, 0,
    4, 1, 4, 0,
    4, 1, 4, 0,
    4, 1, 4, 0,
    3, 1, 5, 0,
    3, 1, 5, 0,
    3, 1, 5, 0,
    -7,
    // 24: the digit 4, the 10-row font, 7 wide
    5, 1, 1, 0,
    4, 2, 1, 0,
    5, 1, 1, 0,
    3, 1, 1, 1, 1, 0,
    2, 1, 2, 1, 1, 0,
    1, 1, 3, 1, 1, 0,
    1, 1, 3, 1, 1, 0,
    1, 5, 1, 0,
    5, 1, 1, 0,
    5, 1, 1, 0,
    -4,
};

const GlyphHashEntry g_glyphHashes[kGlyphHashCount] = {
    {0x30c0301e, '-'},
    {0x0b984602, '0'}, {0x0bf729c2, '0'}, {0x3bbbf661, '0'}, {0x55c92542, '0'},
    {0x67075339, '0'}, {0xf04e20c7, '0'}, {0xf58aea03, '0'},
    {0x0a88b951, '1'}, {0x1b1675fa, '1'}, {0x5df037c5, '1'}, {0x677a0eaa, '1'},
    {0x3ecff49e, '2'}, {0x6b8d01b2, '2'}, {0xb9241df5, '2'}, {0xbc67a375, '2'},
    {0xe1e3760e, '2'}, {0xf2924800, '2'},
    {0x2348fbc1, '3'}, {0x4211e0ac, '3'}, {0x4d0cd82d, '3'}, {0x578a011c, '3'},
    {0x0a7b683f, '4'}, {0x2ed6d1a9, '4'}, {0x6c6eff1e, '4'}, {0x7bd18a45, '4'},
    {0xc16bd3aa, '5'}, {0xc38ca035, '5'}, {0xe3e94b88, '5'}, {0xeb539b51, '5'},
    {0x0e6b21ce, '6'}, {0x18ab3b00, '6'}, {0x634bacb4, '6'}, {0xc644b5bc, '6'},
    {0xe17bfe96, '6'},
    {0x8c5ee054, '7'}, {0xb193bbfa, '7'}, {0xb899b15b, '7'}, {0xd927b5bf, '7'},
    {0x300b834b, '8'}, {0x40a96e1c, '8'}, {0x6672e6e5, '8'}, {0xed03d6a3, '8'},
    {0x194efb5b, '9'}, {0x877564f1, '9'}, {0xb0419347, '9'},
};

char GlyphMarkDigit(int32_t mark)
{
    if (mark == kGlyphMarkZero)
        return '0';
    if (mark <= -1 && mark >= -9)
        return static_cast<char>('0' - mark);
    return 0;
}

int GlyphTemplateOffset(int number)
{
    if (number < 1 || number > kGlyphTemplateCount)
        return -1;
    int offset = 0;
    for (int passed = 1; passed < number; ++passed) {
        while (g_glyphTemplates[offset] >= 0)
            ++offset;
        ++offset;
    }
    return offset;
}

int GlyphTemplateMarkOffset(int number)
{
    int offset = GlyphTemplateOffset(number);
    if (offset < 0)
        return -1;
    while (g_glyphTemplates[offset] >= 0)
        ++offset;
    return offset;
}

std::vector<std::vector<int>> GlyphTemplateRuns(int number)
{
    std::vector<std::vector<int>> rows;
    int offset = GlyphTemplateOffset(number);
    if (offset < 0)
        return rows;
    std::vector<int> row;
    for (; g_glyphTemplates[offset] >= 0; ++offset) {
        if (g_glyphTemplates[offset] == 0) {
            rows.push_back(row);
            row.clear();
        } else {
            row.push_back(g_glyphTemplates[offset]);
        }
    }
    return rows;
}

int GlyphTemplateRows(int number) { return static_cast<int>(GlyphTemplateRuns(number).size()); }

int GlyphTemplateWidth(int number)
{
    std::vector<std::vector<int>> rows = GlyphTemplateRuns(number);
    if (rows.empty())
        return 0;
    int width = 0;
    for (int run : rows.front())
        width += run;
    return width;
}

char GlyphTemplateDigit(int number)
{
    int mark = GlyphTemplateMarkOffset(number);
    return mark < 0 ? 0 : GlyphMarkDigit(g_glyphTemplates[mark]);
}

int FindGlyphTemplate(char digit, int rows)
{
    for (int number = 1; number <= kGlyphTemplateCount; ++number) {
        if (GlyphTemplateDigit(number) == digit && GlyphTemplateRows(number) == rows)
            return number;
    }
    return 0;
}

char LookUpGlyphHash(uint32_t hash)
{
    for (const GlyphHashEntry& entry : g_glyphHashes) {
        if (entry.hash == hash)
            return entry.character;
    }
    return 0;
}

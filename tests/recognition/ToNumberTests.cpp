#include "recognition/TextRecog.h"

#include <gtest/gtest.h>

namespace {

TEST(TextRecogToNumber, TakesDigitsAndOnlyALeadingMinus)
{
    const CString unknown(static_cast<char>(0xFF), 1);
    const struct {
        CString text;
        int32_t number;
    } cases[] = {
        {"-12", -12},
        {"1.2", 12},
        {"5-3", 53},
        {"", 0},
        {"-", 0},
        {"..", 0},
        {"0", 0},
        {"007", 7},
        {"1" + unknown + "5", 15},
        {unknown + "-4", 4},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // Too many digits for 32 bits stop at the range's ends instead of wrapping.
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextRecog::ToNumber(c.text), c.number) << c.text.c_str();
}

} // namespace

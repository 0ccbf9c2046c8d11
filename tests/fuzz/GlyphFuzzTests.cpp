#include <gtest/gtest.h>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/SeededRun.h"

TEST(SeededFuzzing, GlyphReaderReadsOnlyDigitsAndMarksAndNumbersStayInRange)
{
    RunSeeded({"glyphs", FuzzGlyphReader, GlyphSeeds(), {std::string(1, '\0'), "\x03\x03", "-", "9"}, 3000});
}

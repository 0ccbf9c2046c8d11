#include <gtest/gtest.h>

#include "tests/fuzz/FuzzTargets.h"
#include "tests/fuzz/SeededRun.h"

TEST(SeededFuzzing, ReadingPassGivesAStateStringAndKeepsItsMarksAndOwnersInRange)
{
    RunSeeded({"reading-pass", FuzzReadingPass, ReadingPassSeeds(), {std::string(1, '\0'), "\x01", "\xff\xff"}, 100});
}

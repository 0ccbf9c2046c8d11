#include "tests/fuzz/SeededRun.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/fuzz/SeededInputs.h"

void RunSeeded(const SeededRun& run)
{
    for (const std::string& seed : run.seeds)
        EXPECT_EQ(run.target(reinterpret_cast<const uint8_t*>(seed.data()), seed.size()), "")
            << "seed " << EscapedInput(seed);
    SeededInputs inputs(20261212u, run.seeds, run.words);
    for (int i = 0; i < run.inputs; ++i) {
        const std::string input = inputs.Next();
        const std::string problems = run.target(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        if (!problems.empty()) {
            const std::string file = std::string("fuzz-failure-") + run.name + "-" + std::to_string(i) + ".bin";
            std::ofstream(file, std::ios::binary) << input;
            ADD_FAILURE() << run.name << " input " << i << " (" << file << "): " << problems << "\ninput "
                          << EscapedInput(input);
        }
    }
}

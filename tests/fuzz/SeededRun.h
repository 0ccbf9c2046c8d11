// A fuzz target run in the tests over its seeds and a bounded number of seeded random and
// mutated inputs. Each failing input is reported with what went wrong and written beside the
// test as fuzz-failure-<name>-<n>.bin, for the fuzzer to replay (scripts/fuzz <target> <file>).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FuzzTarget = std::string (*)(const uint8_t* data, size_t size);

struct SeededRun {
    const char* name;
    FuzzTarget target;
    std::vector<std::string> seeds;
    std::vector<std::string> words; // of the input's language, for the mutations to insert
    int inputs;
};

void RunSeeded(const SeededRun& run);

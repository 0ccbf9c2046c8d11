// Seeded random inputs for the fuzz targets in the tests: random bytes of many lengths, and
// seeds mutated the way a fuzzer mutates them (bits flipped, bytes set, inserted, erased and
// repeated, words of the input's language and huge runs inserted, seeds spliced). The same
// seed always gives the same inputs.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class SeededInputs {
public:
    SeededInputs(uint32_t seed, std::vector<std::string> seeds, std::vector<std::string> words);

    // Even calls give random bytes, odd calls a mutated seed.
    std::string Next();

private:
    std::string RandomBytes();
    std::string Mutated();
    void MutateOnce(std::string& input);
    // A position in the input; `end` allows the one past its last byte (the input may then be empty).
    size_t Position(const std::string& input, bool end);

    std::mt19937 m_random;
    std::vector<std::string> m_seeds;
    std::vector<std::string> m_words;
    uint64_t m_count = 0;
};

// The input as C-escaped text, cut after `longest` bytes, for a failure message.
std::string EscapedInput(const std::string& input, size_t longest = 400);

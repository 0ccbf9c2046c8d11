#include "tests/fuzz/SeededInputs.h"

#include <algorithm>
#include <cstdio>

SeededInputs::SeededInputs(uint32_t seed, std::vector<std::string> seeds, std::vector<std::string> words)
    : m_random(seed), m_seeds(std::move(seeds)), m_words(std::move(words))
{
}

std::string SeededInputs::Next() { return m_count++ % 2 == 0 || m_seeds.empty() ? RandomBytes() : Mutated(); }

std::string SeededInputs::RandomBytes()
{
    // Mostly short inputs, some of a few kilobytes.
    const size_t longest = m_random() % 8 == 0 ? 4096 : 96;
    std::string input(m_random() % (longest + 1), '\0');
    for (char& c : input)
        c = static_cast<char>(m_random());
    return input;
}

std::string SeededInputs::Mutated()
{
    std::string input = m_seeds[m_random() % m_seeds.size()];
    const int mutations = 1 + static_cast<int>(m_random() % 8);
    for (int i = 0; i < mutations; ++i)
        MutateOnce(input);
    return input;
}

size_t SeededInputs::Position(const std::string& input, bool end)
{
    return m_random() % (input.size() + (end ? 1 : 0));
}

void SeededInputs::MutateOnce(std::string& input)
{
    switch (m_random() % 9) {
    case 0: // a bit flipped
        if (!input.empty())
            input[Position(input, false)] ^= static_cast<char>(1u << (m_random() % 8));
        break;
    case 1: // a byte set to anything
        if (!input.empty())
            input[Position(input, false)] = static_cast<char>(m_random());
        break;
    case 2: { // a few random bytes inserted
        std::string bytes(1 + m_random() % 16, '\0');
        for (char& c : bytes)
            c = static_cast<char>(m_random());
        input.insert(Position(input, true), bytes);
        break;
    }
    case 3: { // a range erased
        const size_t from = Position(input, true);
        input.erase(from, m_random() % 64);
        break;
    }
    case 4: { // a range repeated elsewhere: keys, lines and scenes given twice
        if (input.empty())
            break;
        const size_t from = Position(input, false);
        const std::string range = input.substr(from, 1 + m_random() % 200);
        input.insert(Position(input, true), range);
        break;
    }
    case 5: // a word of the input's language
        if (!m_words.empty())
            input.insert(Position(input, true), m_words[m_random() % m_words.size()]);
        break;
    case 6: { // a huge run: lines, names and numbers far longer than anything real
        static const char Fill[] = "9A -=\n\0[";
        const size_t length = m_random() % 4 == 0 ? 70000 : 1 + m_random() % 400;
        input.insert(Position(input, true), std::string(length, Fill[m_random() % (sizeof Fill - 1)]));
        break;
    }
    case 7: { // spliced with a seed
        const std::string& other = m_seeds[m_random() % m_seeds.size()];
        const size_t cut = Position(input, true);
        input = input.substr(0, cut) + other.substr(std::min(other.size(), cut));
        break;
    }
    default: { // a digit replaced by an out-of-range number
        static const char* const Numbers[] = {"2147483648",
                                              "-2147483649",
                                              "4294967296",
                                              "99999999999999999999",
                                              "-0",
                                              "+5",
                                              "0x10",
                                              "1e3",
                                              "00000000000000000000000000000003"};
        const size_t digit = input.find_first_of("0123456789", Position(input, true));
        if (digit != std::string::npos)
            input.replace(digit, 1, Numbers[m_random() % (sizeof Numbers / sizeof Numbers[0])]);
        break;
    }
    }
}

std::string EscapedInput(const std::string& input, size_t longest)
{
    std::string text;
    for (size_t i = 0; i < input.size() && i < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(input[i]);
        if (c == '\\' || c == '"') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c >= 32 && c < 127) {
            text += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            text += escaped;
        }
    }
    if (input.size() > longest)
        text += "... (" + std::to_string(input.size()) + " bytes)";
    return text;
}

// Rows of bits held in 64-bit words, bit x in word x / 64 at place x % 64: what the board scan's
// fast route does with its rows of pixel bits.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int WordBits = 64;

constexpr int WordsFor(int bits) { return (bits + WordBits - 1) / WordBits; }

// The bits first..last of one word (both included), at their places in that word.
inline uint64_t WordRun(int first, int last)
{
    const int count = last - first + 1;
    return (count == WordBits ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << (first % WordBits);
}

// Sets bits first..last of `bits` (both included).
inline void SetBits(uint64_t* bits, int first, int last)
{
    for (int bit = first; bit <= last;) {
        const int end = std::min(last, (bit / WordBits + 1) * WordBits - 1);
        bits[bit / WordBits] |= WordRun(bit, end);
        bit = end + 1;
    }
}

// The first set bit of `bits` from bit `from` on, -1 for none; with `set` false the first clear
// bit, the length in bits for none.
inline int NextBit(const uint64_t* bits, int words, int from, bool set)
{
    for (int i = from / WordBits; i < words; ++i) {
        uint64_t word = set ? bits[i] : ~bits[i];
        if (i == from / WordBits)
            word &= ~uint64_t{0} << (from % WordBits);
        if (word)
            return i * WordBits + __builtin_ctzll(word);
    }
    return set ? -1 : words * WordBits;
}

// Bit x of `out` := bit x + count of `bits` (clear past the end).
inline void ShiftDown(const uint64_t* bits, int words, int count, uint64_t* out)
{
    const int whole = count / WordBits;
    const int part = count % WordBits;
    for (int i = 0; i < words; ++i) {
        const int from = i + whole;
        uint64_t word = from < words ? bits[from] >> part : 0;
        if (part && from + 1 < words)
            word |= bits[from + 1] << (WordBits - part);
        out[i] = word;
    }
}

// Whether bits x..x + count - 1 are all set in both rows.
inline bool AllSetInBoth(const uint64_t* a, const uint64_t* b, int x, int count)
{
    for (int bit = x; bit < x + count;) {
        const int end = std::min(x + count - 1, (bit / WordBits + 1) * WordBits - 1);
        const uint64_t wanted = WordRun(bit, end);
        if ((a[bit / WordBits] & b[bit / WordBits] & wanted) != wanted)
            return false;
        bit = end + 1;
    }
    return true;
}

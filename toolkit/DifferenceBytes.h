// The byte rule of the difference picture: each byte becomes 0 when the bytes of `a` and `b`
// differ by at most `threshold`, else a XOR b.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/PixelRangeSse2.h"

// Writes the rule's bytes to `out`, which may be `a` itself. 16 bytes at a time where SSE2 is
// there, else (and in the plain form) byte by byte; both give the same bytes.
void XorDifferenceBytes(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold);
void XorDifferenceBytesPlain(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold);

// The rule on one byte.
inline uint8_t XorDifferenceByte(uint8_t a, uint8_t b, int threshold)
{
    return static_cast<uint8_t>((a > b ? a - b : b - a) > threshold ? a ^ b : 0);
}

// The smallest distance between two bytes that differs enough at `threshold`: 0 below 0, and
// 256 (none) from 255 on.
constexpr int LeastDifferingDistance(int threshold)
{
    return threshold < 0 ? 0 : (threshold > 255 ? 256 : threshold + 1);
}

#ifdef VANTREL_HAVE_SSE2
// The rule on 16 bytes, with LeastDifferingDistance (at most 255) in every byte of `least`.
inline __m128i XorDifference16(__m128i a, __m128i b, __m128i least)
{
    const __m128i distance = _mm_or_si128(_mm_subs_epu8(a, b), _mm_subs_epu8(b, a));
    const __m128i differs = _mm_cmpeq_epi8(_mm_subs_epu8(least, distance), _mm_setzero_si128());
    return _mm_and_si128(differs, _mm_xor_si128(a, b));
}
#endif

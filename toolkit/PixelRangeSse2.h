// SSE2 helpers for the 24-bit loops: which of 16 consecutive pixels (48 bytes) have every
// channel inside a per-channel range. Only for builds where SSE2 is there (every x86_64).
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

#define VANTREL_HAVE_SSE2 1

// The bits 3k, k = 0..15: one bit for each of 16 pixels in a 48-bit byte mask.
constexpr uint64_t PixelLanesSse2 = 0x249249249249ull;

// The low and high bounds of one colour range, repeated blue, green, red over 48 bytes: three
// registers each, since 16 bytes are not a whole number of pixels.
struct PixelRangeSse2 {
    __m128i low[3];
    __m128i high[3];

    PixelRangeSse2() = default;
    PixelRangeSse2(const uint8_t lowBgr[3], const uint8_t highBgr[3])
    {
        alignas(16) uint8_t lows[48];
        alignas(16) uint8_t highs[48];
        for (int i = 0; i < 48; ++i) {
            lows[i] = lowBgr[i % 3];
            highs[i] = highBgr[i % 3];
        }
        for (int i = 0; i < 3; ++i) {
            low[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(lows + 16 * i));
            high[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(highs + 16 * i));
        }
    }
};

// Bit 3k is set when pixel k of the 48 bytes at `pixels` lies in the range; no other bit is set.
inline uint64_t PixelsInRangeSse2(const uint8_t* pixels, const PixelRangeSse2& range)
{
    uint64_t inside = 0;
    for (int i = 0; i < 3; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 16 * i));
        // A byte lies in [low, high] when neither saturating difference leaves anything.
        const __m128i outside = _mm_or_si128(_mm_subs_epu8(range.low[i], bytes), _mm_subs_epu8(bytes, range.high[i]));
        const uint32_t mask = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(outside, _mm_setzero_si128())));
        inside |= static_cast<uint64_t>(mask) << (16 * i);
    }
    return inside & inside >> 1 & inside >> 2 & PixelLanesSse2;
}

#endif

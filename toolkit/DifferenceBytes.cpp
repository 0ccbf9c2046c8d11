#include "toolkit/DifferenceBytes.h"

#include <cstdlib>

#include "toolkit/PixelRangeSse2.h"

void XorDifferenceBytesPlain(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold)
{
    for (size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<uint8_t>(std::abs(a[i] - b[i]) > threshold ? a[i] ^ b[i] : 0);
}

void XorDifferenceBytes(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold)
{
    size_t i = 0;
#ifdef VANTREL_HAVE_SSE2
    // A difference above the threshold is one at least threshold + 1; below 0 every byte
    // differs enough, from 255 on none does.
    const int least = threshold < 0 ? 0 : (threshold > 255 ? 256 : threshold + 1);
    if (least <= 255) {
        const __m128i leastBytes = _mm_set1_epi8(static_cast<char>(least));
        const __m128i zero = _mm_setzero_si128();
        for (; i + 16 <= bytes; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            const __m128i distance = _mm_or_si128(_mm_subs_epu8(x, y), _mm_subs_epu8(y, x));
            const __m128i differs = _mm_cmpeq_epi8(_mm_subs_epu8(leastBytes, distance), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(differs, _mm_xor_si128(x, y)));
        }
    }
#endif
    XorDifferenceBytesPlain(out + i, a + i, b + i, bytes - i, threshold);
}

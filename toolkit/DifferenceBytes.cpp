#include "toolkit/DifferenceBytes.h"

void XorDifferenceBytesPlain(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold)
{
    for (size_t i = 0; i < bytes; ++i)
        out[i] = XorDifferenceByte(a[i], b[i], threshold);
}

void XorDifferenceBytes(uint8_t* out, const uint8_t* a, const uint8_t* b, size_t bytes, int threshold)
{
    size_t i = 0;
#ifdef VANTREL_HAVE_SSE2
    const int least = LeastDifferingDistance(threshold);
    if (least <= 255) {
        const __m128i leastBytes = _mm_set1_epi8(static_cast<char>(least));
        for (; i + 16 <= bytes; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), XorDifference16(x, y, leastBytes));
        }
    }
#endif
    XorDifferenceBytesPlain(out + i, a + i, b + i, bytes - i, threshold);
}

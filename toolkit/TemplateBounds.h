// The accepted range of every template byte at a colour tolerance, in the template's row order
// (top row first, blue, green, red a pixel): the template searches compare picture bytes with
// these instead of computing differences.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "toolkit/PixelRangeSse2.h"
#include "toolkit/TrueColorView.h"

struct TemplateBounds {
    std::vector<uint8_t> low;
    std::vector<uint8_t> high;

    TemplateBounds(const TrueColorView& templ, int tolerance)
        : low(static_cast<size_t>(3) * templ.width * templ.height), high(low.size())
    {
        const int rowBytes = 3 * templ.width;
        for (int y = 0; y < templ.height; ++y) {
            const uint8_t* row = templ.Row(y);
            uint8_t* lo = low.data() + static_cast<size_t>(y) * rowBytes;
            uint8_t* hi = high.data() + static_cast<size_t>(y) * rowBytes;
            int i = 0;
#ifdef VANTREL_HAVE_SSE2
            // Within 0..255 the bounds are saturating differences and sums, 16 bytes at a time.
            if (tolerance >= 0 && tolerance <= 255) {
                const __m128i spread = _mm_set1_epi8(static_cast<char>(tolerance));
                for (; i + 16 <= rowBytes; i += 16) {
                    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(lo + i), _mm_subs_epu8(bytes, spread));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(hi + i), _mm_adds_epu8(bytes, spread));
                }
            }
#endif
            for (; i < rowBytes; ++i) {
                lo[i] = static_cast<uint8_t>(std::clamp(row[i] - tolerance, 0, 255));
                hi[i] = static_cast<uint8_t>(std::clamp(row[i] + tolerance, 0, 255));
            }
        }
    }
};

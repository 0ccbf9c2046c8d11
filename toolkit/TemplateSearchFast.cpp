// The template search the program runs. A position matches when at most `allowance` template
// pixels are wrong, whatever order they are tested in, so the search is free to test pixels in
// the order that rejects positions soonest and to test 16 neighbouring positions at once; the
// first matching position in row order still wins.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "toolkit/PixelRangeSse2.h"
#include "toolkit/TemplatePlan.h"
#include "toolkit/TemplateSearch.h"

namespace {

// Positions tested together in one row: 16 pixels of 3 bytes fill three SSE2 registers.
constexpr int BlockPositions = 16;
// Fewer positions left in a row than this are tested one by one.
constexpr int MinBlockPositions = 4;
// Below this many positions testing one position after the other is faster than any preparation
// for the picture.
constexpr int MinFastPositions = 512;

#ifdef VANTREL_HAVE_SSE2
// The octant of a colour: the top bits of blue, green and red, as bits 0, 1 and 2.
uint8_t OneHotOctant(const uint8_t* pixel)
{
    return static_cast<uint8_t>(1u << ((pixel[0] >> 7) | (pixel[1] >> 7) << 1 | (pixel[2] >> 7) << 2));
}

// The one-hot octants of two pixels (two bytes in memory order) from their six top bits.
const std::array<uint16_t, 64>& PairOctants()
{
    static const std::array<uint16_t, 64> pairs = [] {
        std::array<uint16_t, 64> table{};
        for (unsigned bits = 0; bits < 64; ++bits) {
            const uint8_t both[2] = {static_cast<uint8_t>(1u << (bits & 7)), static_cast<uint8_t>(1u << (bits >> 3))};
            std::memcpy(&table[bits], both, 2);
        }
        return table;
    }();
    return pairs;
}

// Every picture pixel's octant as a one-hot byte, one byte a pixel, so that 16 positions take
// one load. A template pixel can only be right where the picture pixel's octant is one its
// range reaches: counting the misses is a cheap lower bound on the wrong pixels. The bytes are
// the thread's, kept from one search to the next.
class OctantPlane {
public:
    explicit OctantPlane(const TrueColorView& view) : m_width(view.width + BlockPositions), m_bytes(KeptBytes())
    {
        m_bytes.resize(static_cast<size_t>(m_width) * view.height);
        for (int y = 0; y < view.height; ++y) {
            const uint8_t* row = view.Row(y);
            uint8_t* out = &m_bytes[static_cast<size_t>(y) * m_width];
            int x = 0;
            for (; x + BlockPositions <= view.width && 3 * x + 48 <= view.rowBytesReadable; x += BlockPositions) {
                uint64_t topBits = 0;
                for (int i = 0; i < 3; ++i) {
                    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * x + 16 * i));
                    topBits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(bytes))) << (16 * i);
                }
                for (int k = 0; k < BlockPositions; k += 2, topBits >>= 6)
                    std::memcpy(out + x + k, &PairOctants()[topBits & 63], 2);
            }
            for (; x < view.width; ++x)
                out[x] = OneHotOctant(row + 3 * x);
            // Read only by positions past the row's last, whose results are never taken.
            std::memset(out + view.width, 0, BlockPositions);
        }
    }

    int Width() const { return m_width; }
    const uint8_t* At(int x, int y) const { return &m_bytes[static_cast<size_t>(y) * m_width + x]; }

private:
    static std::vector<uint8_t>& KeptBytes()
    {
        thread_local std::vector<uint8_t> bytes;
        return bytes;
    }

    int m_width;
    std::vector<uint8_t>& m_bytes;
};
#endif

class FastTemplateSearch {
public:
    // `blocks` false tests one position after the other, with no preparation for the picture.
    FastTemplateSearch(const TrueColorView& picture, TemplatePlan& plan, int allowance, bool blocks)
        : m_picture(picture), m_plan(plan), m_offsets(plan.Offsets(picture.step)), m_blocks(blocks)
    {
        const size_t pixels = plan.PixelCount();
        // A negative allowance accepts no wrong pixel, and more than every pixel changes nothing.
        m_allowance =
            allowance < 0 ? 0 : (static_cast<size_t>(allowance) > pixels ? static_cast<int>(pixels) : allowance);
#ifdef VANTREL_HAVE_SSE2
        // A fuzzy search must see more wrong pixels than the allowance at each position it
        // drops; the octant test finds them at a fraction of the cost. Its byte counters hold
        // allowances below 255.
        if (m_blocks && m_allowance > 0 && m_allowance < 255) {
            m_octants.emplace(picture);
            m_planeOffsets = plan.PlaneOffsets(m_octants->Width()).data();
        }
#endif
    }

    bool Run(PixelPoint& point)
    {
        const int lastX = m_picture.width - m_plan.Width();
        const int lastY = m_picture.height - m_plan.Height();
        for (int y = 0; y <= lastY; ++y) {
            for (int x0 = 0; x0 <= lastX; x0 += BlockPositions) {
                const int count = std::min(BlockPositions, lastX - x0 + 1);
                const int found = FirstFitting(x0, y, count);
                if (found >= 0) {
                    point.x = x0 + found + m_plan.Width() / 2;
                    point.y = y + m_plan.Height() / 2;
                    return true;
                }
            }
        }
        return false;
    }

private:
    // The first of `count` positions from (x0, y) that fits, as an index from x0; -1 for none.
    int FirstFitting(int x0, int y, int count)
    {
        uint32_t candidates = (1u << count) - 1;
#ifdef VANTREL_HAVE_SSE2
        if (m_octants) {
            candidates &= OctantSurvivors(x0, y);
            if (!candidates)
                return -1;
        }
        // The block reads 48 bytes from each template pixel's place: all inside the picture's row.
        if (m_blocks && count >= MinBlockPositions &&
            3 * (x0 + m_plan.Width() - 1) + 48 <= m_picture.rowBytesReadable) {
            uint64_t lanes = PixelLanesSse2 & ((uint64_t{1} << (3 * count)) - 1);
            if (m_octants) {
                lanes = 0;
                for (uint32_t rest = candidates; rest; rest &= rest - 1)
                    lanes |= uint64_t{1} << (3 * __builtin_ctz(rest));
            }
            const uint64_t fitting = m_allowance ? FittingBlockFuzzy(x0, y, lanes) : FittingBlockExact(x0, y, lanes);
            return fitting ? __builtin_ctzll(fitting) / 3 : -1;
        }
#endif
        for (int i = 0; i < count; ++i)
            if (candidates >> i & 1 && Fits(x0 + i, y))
                return i;
        return -1;
    }

    bool Fits(int x, int y) const
    {
        const uint8_t* origin = m_picture.Row(y) + 3 * x;
        int wrong = 0;
        const size_t pixels = m_plan.PixelCount();
        for (size_t k = 0; k < pixels; ++k) {
            const uint8_t* pixel = origin + m_offsets[k];
            const uint8_t* lo = m_plan.Low(k);
            const uint8_t* hi = m_plan.High(k);
            if (pixel[0] < lo[0] || pixel[0] > hi[0] || pixel[1] < lo[1] || pixel[1] > hi[1] || pixel[2] < lo[2] ||
                pixel[2] > hi[2]) {
                if (++wrong > m_allowance)
                    return false;
            }
        }
        return true;
    }

#ifdef VANTREL_HAVE_SSE2
    // The positions of the block (bit i for x0 + i) whose octant misses do not pass the allowance.
    // A count may wrap past 255 only once it is far above the allowance: the block's other
    // positions then decide, and a wrapped one is merely tested in full.
    uint32_t OctantSurvivors(int x0, int y) const
    {
        const uint8_t* origin = m_octants->At(x0, y);
        const __m128i zero = _mm_setzero_si128();
        const __m128i allowance = _mm_set1_epi8(static_cast<char>(m_allowance));
        __m128i misses = zero;
        const size_t pixels = m_plan.PixelCount();
        const TemplatePlan::OctantLanes* reached = m_plan.Reached();
        for (size_t k = 0; k < pixels; ++k) {
            const __m128i octants = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origin + m_planeOffsets[k]));
            // A miss is a lane of all ones: subtracting it adds one.
            misses = _mm_sub_epi8(misses, _mm_cmpeq_epi8(_mm_and_si128(octants, reached[k].lanes), zero));
            if (k >= static_cast<size_t>(m_allowance) && k % 8 == 7 &&
                !_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(misses, allowance), zero)))
                return 0;
        }
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(misses, allowance), zero)));
    }

    // Ranges are asked for this many pixels at a time, so that the loops over them call nothing.
    static constexpr size_t RangeChunk = 8;

    uint64_t FittingBlockExact(int x0, int y, uint64_t alive)
    {
        const uint8_t* origin = m_picture.Row(y) + 3 * x0;
        const ptrdiff_t* offsets = m_offsets.data();
        const size_t pixels = m_plan.PixelCount();
        for (size_t k = 0; k < pixels && alive;) {
            const size_t end = std::min(pixels, k + RangeChunk);
            const PixelRangeSse2* ranges = m_plan.Ranges(end);
            for (; k < end && alive; ++k)
                alive &= PixelsInRangeSse2(origin + offsets[k], ranges[k]);
        }
        return alive;
    }

    // Each position's wrong pixels are counted in bit planes: plane b holds bit b of all 16
    // counts, so one addition serves every position of the block.
    uint64_t FittingBlockFuzzy(int x0, int y, uint64_t alive)
    {
        const size_t pixels = m_plan.PixelCount();
        int planes = 1;
        while ((size_t{1} << planes) <= pixels)
            ++planes;
        uint64_t count[64] = {};
        const uint8_t* origin = m_picture.Row(y) + 3 * x0;
        const PixelRangeSse2* ranges = m_plan.Ranges(pixels);
        for (size_t k = 0; k < pixels; ++k) {
            uint64_t carry = ~PixelsInRangeSse2(origin + m_offsets[k], ranges[k]) & alive;
            for (int b = 0; carry && b < planes; ++b) {
                const uint64_t next = count[b] & carry;
                count[b] ^= carry;
                carry = next;
            }
            // No count can pass the allowance before that many pixels were tested.
            if (k >= static_cast<size_t>(m_allowance) && (k % 4 == 3 || k + 1 == pixels)) {
                alive &= ~Above(count, planes);
                if (!alive)
                    break;
            }
        }
        return alive;
    }

    // The positions whose count is above the allowance, comparing from the top bit down.
    uint64_t Above(const uint64_t* count, int planes) const
    {
        uint64_t above = 0;
        uint64_t equal = ~uint64_t{0};
        for (int b = planes - 1; b >= 0; --b) {
            if (m_allowance >> b & 1) {
                equal &= count[b];
            } else {
                above |= equal & count[b];
                equal &= ~count[b];
            }
        }
        return above;
    }

    // The octant test of fuzzy searches, and each pixel's place in its plane in test order.
    std::optional<OctantPlane> m_octants;
    const ptrdiff_t* m_planeOffsets = nullptr;
#endif

    const TrueColorView& m_picture;
    TemplatePlan& m_plan;
    // Each template pixel's byte offset from a position's top-left pixel in the picture, in test order.
    const std::vector<ptrdiff_t>& m_offsets;
    const bool m_blocks;
    int m_allowance = 0;
};

} // namespace

bool FindTemplateInViewFast(const TrueColorView& picture, const TrueColorView& templ, int allowance, PixelPoint& point)
{
    if (templ.width > picture.width || templ.height > picture.height)
        return false;
    return FastTemplateSearch(picture, PlanFor(templ, g_colorTolerance), allowance, true).Run(point);
}

bool FindTemplateInView(const TrueColorView& picture, const TrueColorView& templ, int allowance, PixelPoint& point)
{
    if (templ.width > picture.width || templ.height > picture.height)
        return false;
    const bool blocks = (picture.width - templ.width + 1) * (picture.height - templ.height + 1) >= MinFastPositions;
    return FastTemplateSearch(picture, PlanFor(templ, g_colorTolerance), allowance, blocks).Run(point);
}

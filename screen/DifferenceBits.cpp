#include "screen/DifferenceBits.h"

#include <cstring>

#include "screen/BitRows.h"
#include "screen/BoardTables.h"
#include "screen/MarkOutline.h"
#include "toolkit/DifferenceBytes.h"

namespace {

#ifdef VANTREL_HAVE_SSE2
// The pixel bits of PixelsInRangeSse2 (bit 3k for pixel k) moved to bits 0 to 15.
uint64_t PackedPixelBits(uint64_t lanes)
{
    lanes = (lanes | lanes >> 2) & 0x0C30C30C30C3ull;
    lanes = (lanes | lanes >> 4) & 0x00F00F00F00Full;
    lanes = (lanes | lanes >> 8) & 0x0000FF0000FFull;
    return (lanes | lanes >> 16) & 0xFFFFull;
}
#endif

} // namespace

DifferenceBits::DifferenceBits(const TrueColorView& board, const TrueColorView& reference,
                               const std::vector<ColourRange>& ranges)
    : m_board(board), m_reference(reference), m_ranges(ranges), m_words(WordsFor(board.width)),
      m_madeWords(WordsFor(DifferenceBlocksFor(board.width))),
      m_bits(new uint64_t[ranges.size() * board.height * m_words]),
      m_made(static_cast<size_t>(board.height) * m_madeWords, 0), m_started(board.height, 0), m_span(m_madeWords)
#ifdef VANTREL_HAVE_SSE2
      ,
      m_leastDistance(LeastDifferingDistance(BoardDiffThreshold)),
      m_leastBytes(_mm_set1_epi8(static_cast<char>(m_leastDistance)))
#endif
{
    const uint8_t outline[3] = {MarkOutlineColour.blue, MarkOutlineColour.green, MarkOutlineColour.red};
    for (const ColourRange& range : m_ranges) {
        m_outlineFits.push_back(range.Holds(outline));
#ifdef VANTREL_HAVE_SSE2
        m_sseRanges.emplace_back(range.low, range.high);
#endif
    }
}

void DifferenceBits::FittingPixels(size_t plane, int y, int first, int step, std::vector<int>& fitting) const
{
    fitting.clear();
    const uint64_t* made = &m_made[static_cast<size_t>(y) * m_madeWords];
    const uint8_t* board = m_board.Row(y);
    const uint8_t* partner = Partner(y);
    const int paired = partner ? m_reference.width : 0;
    const ColourRange& range = m_ranges[plane];
    for (int x = first; x < Width(); x += step) {
        const int block = x / DifferenceBlockPixels;
        if (made[block / WordBits] >> (block % WordBits) & 1) {
            if (Bits(plane, y)[x / WordBits] >> (x % WordBits) & 1)
                fitting.push_back(x);
            continue;
        }
        int c = 0;
        for (; c < 3; ++c) {
            const uint8_t byte = board[3 * x + c];
            const uint8_t difference =
                x < paired ? XorDifferenceByte(byte, partner[3 * x + c], BoardDiffThreshold) : byte;
            if (difference < range.low[c] || difference > range.high[c])
                break;
        }
        if (c == 3)
            fitting.push_back(x);
    }
}

void DifferenceBits::MakeSpan(int y, int left, int right)
{
    std::fill(m_span.begin(), m_span.end(), 0);
    SetBits(m_span.data(), std::max(left, 0) / DifferenceBlockPixels,
            std::min(right, Width() - 1) / DifferenceBlockPixels);
    MakeBlocks(y, m_span.data());
}

const uint64_t* DifferenceBits::RowWith(size_t plane, int y, const std::vector<uint64_t>& wanted)
{
    MakeBlocks(y, wanted.data());
    return Bits(plane, y);
}

void DifferenceBits::Outline(PixelPoint centre)
{
    ForEachOutlineRun(centre, Width(), Height(), [this](int y, int left, int right) {
        MakeSpan(y, left, right);
        for (int x = left; x <= right;) {
            const int end = std::min(right, (x / WordBits + 1) * WordBits - 1);
            const uint64_t run = WordRun(x, end);
            for (size_t plane = 0; plane < m_ranges.size(); ++plane) {
                uint64_t& word = Bits(plane, y)[x / WordBits];
                word = m_outlineFits[plane] ? word | run : word & ~run;
            }
            x = end + 1;
        }
    });
}

// The reference row that row y of the board pairs with, or null: rows pair from the bottom of both
// pictures, and pixels without a partner stay as they are.
const uint8_t* DifferenceBits::Partner(int y) const
{
    const int row = y + m_reference.height - m_board.height;
    return m_reference.IsValid() && row >= 0 ? m_reference.Row(row) : nullptr;
}

// Makes the blocks of row y set in `wanted` (a bit a block) that are not made yet.
void DifferenceBits::MakeBlocks(int y, const uint64_t* wanted)
{
    uint64_t* made = MadeWords(y);
    const uint8_t* board = m_board.Row(y);
    const uint8_t* partner = Partner(y);
    for (int i = 0; i < m_madeWords; ++i) {
        for (uint64_t missing = wanted[i] & ~made[i]; missing; missing &= missing - 1) {
            // A row's words are cleared when its first block is made.
            if (!m_started[y]) {
                m_started[y] = 1;
                for (size_t plane = 0; plane < m_ranges.size(); ++plane)
                    std::fill(Bits(plane, y), Bits(plane, y) + m_words, 0);
            }
            const int block = i * WordBits + __builtin_ctzll(missing);
            MakeBlock(y, block * DifferenceBlockPixels, board, partner);
        }
        made[i] |= wanted[i];
    }
}

// The bits of the (up to) 16 pixels from x of row y.
void DifferenceBits::MakeBlock(int y, int x, const uint8_t* board, const uint8_t* partner)
{
    const int count = std::min(DifferenceBlockPixels, Width() - x);
    const int paired = partner ? std::clamp(m_reference.width - x, 0, count) : 0;
    alignas(16) uint8_t difference[3 * DifferenceBlockPixels];
#ifdef VANTREL_HAVE_SSE2
    if (paired == DifferenceBlockPixels && m_leastDistance <= 255) {
        for (int i = 0; i < 3; ++i) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board + 3 * x + 16 * i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(partner + 3 * x + 16 * i));
            _mm_store_si128(reinterpret_cast<__m128i*>(difference + 16 * i), XorDifference16(a, b, m_leastBytes));
        }
    } else
#endif
    {
        std::memcpy(difference, board + 3 * x, static_cast<size_t>(3) * count);
        std::fill(difference + 3 * count, difference + 3 * DifferenceBlockPixels, 0);
        if (paired > 0)
            XorDifferenceBytes(difference, difference, partner + 3 * x, static_cast<size_t>(3) * paired, BoardDiffThreshold);
    }
    const uint64_t counted = (uint64_t{1} << count) - 1;
    for (size_t plane = 0; plane < m_ranges.size(); ++plane)
        Bits(plane, y)[x / WordBits] |= (InRange(plane, difference) & counted) << (x % WordBits);
}

// The bits of the 16 pixels at `pixels` that lie in a plane's range.
uint64_t DifferenceBits::InRange(size_t plane, const uint8_t* pixels) const
{
#ifdef VANTREL_HAVE_SSE2
    return PackedPixelBits(PixelsInRangeSse2(pixels, m_sseRanges[plane]));
#else
    uint64_t bits = 0;
    for (int i = 0; i < DifferenceBlockPixels; ++i)
        if (m_ranges[plane].Holds(pixels + 3 * i))
            bits |= uint64_t{1} << i;
    return bits;
#endif
}

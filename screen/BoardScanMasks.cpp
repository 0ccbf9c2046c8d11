// Why the marks and their order are the plain loop's. The plain loop takes, each time round, the
// first position in row order at which the first bar fits the difference picture as it stands
// then, outlines drawn so far included, and else the second bar's. Here each bit says exactly
// whether its pixel of that picture fits the bar's colour: bits are made from the untouched
// difference before any outline reaches them, and each outline pixel then sets or clears its bit
// by whether the outline's colour fits. A one-colour bar fits at a position exactly where the
// bits of its window are all set. Each bar's search knows that no position above the row where it
// stopped fitted when it looked. An outline whose colour does not fit only clears bits, so it
// makes no position fit that did not; one whose colour fits may, so the positions whose window
// meets its rows are searched again, in row order and before the search goes on. Either way the
// first fitting position found is the first of the whole picture.
#include "screen/BoardScanMasks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "screen/BoardTables.h"
#include "screen/MarkOutline.h"
#include "toolkit/DifferenceBytes.h"
#include "toolkit/PixelRangeSse2.h"
#include "toolkit/TemplateBounds.h"
#include "toolkit/TemplateSearch.h"
#include "toolkit/TrueColorView.h"

namespace {

constexpr int WordBits = 64;
// Bits are made 16 pixels at a time, the pixels of one SSE2 range test.
constexpr int BlockPixels = 16;

int WordsFor(int bits) { return (bits + WordBits - 1) / WordBits; }
int BlocksFor(int pixels) { return (pixels + BlockPixels - 1) / BlockPixels; }

// The bytes a bar's colour accepts, blue, green, red, as the template search bounds them.
struct ColourRange {
    uint8_t low[3];
    uint8_t high[3];

    bool Holds(const uint8_t* pixel) const
    {
        for (int c = 0; c < 3; ++c)
            if (pixel[c] < low[c] || pixel[c] > high[c])
                return false;
        return true;
    }
    bool operator==(const ColourRange& other) const
    {
        return std::equal(low, low + 3, other.low) && std::equal(high, high + 3, other.high);
    }
};

bool OneColour(const TrueColorView& view)
{
    const uint8_t* first = view.Row(0);
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            if (std::memcmp(view.Row(y) + 3 * x, first, 3) != 0)
                return false;
    return true;
}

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

// The bits first..last (both included) of one word, as positions in that word.
uint64_t WordRun(int first, int last)
{
    const int count = last - first + 1;
    return (count == WordBits ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << (first % WordBits);
}

// Sets bits first..last of `bits`.
void SetBits(uint64_t* bits, int first, int last)
{
    for (int bit = first; bit <= last;) {
        const int end = std::min(last, (bit / WordBits + 1) * WordBits - 1);
        bits[bit / WordBits] |= WordRun(bit, end);
        bit = end + 1;
    }
}

// The first set bit of `bits` from bit `from` on, -1 for none; with `set` false the first clear
// bit, the length in bits for none.
int NextBit(const uint64_t* bits, int words, int from, bool set)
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

// The difference picture of a board against a reference as bits: one plane for each colour
// range, bit x of a row's words for pixel x. Bits are made a block of pixels at a time, for every
// plane at once, when a search first asks for them; in a row that has any made, the bits not made
// yet and those past the width read clear. Single pixels can be tested without making them.
class DifferenceBits {
public:
    DifferenceBits(const TrueColorView& board, const TrueColorView& reference, const std::vector<ColourRange>& ranges)
        : m_board(board), m_reference(reference), m_ranges(ranges), m_words(WordsFor(board.width)),
          m_madeWords(WordsFor(BlocksFor(board.width))), m_bits(new uint64_t[ranges.size() * board.height * m_words]),
          m_made(static_cast<size_t>(board.height) * m_madeWords, 0), m_started(board.height, 0), m_span(m_madeWords)
    {
        const uint8_t outline[3] = {MarkOutlineColour.blue, MarkOutlineColour.green, MarkOutlineColour.red};
        for (const ColourRange& range : m_ranges) {
            m_outlineFits.push_back(range.Holds(outline));
#ifdef VANTREL_HAVE_SSE2
            m_sseRanges.emplace_back(range.low, range.high);
#endif
        }
    }

    int Width() const { return m_board.width; }
    int Height() const { return m_board.height; }

    // The pixels first, first + step, ... of row y that fit a plane's range, into `fitting`.
    void FittingPixels(size_t plane, int y, int first, int step, std::vector<int>& fitting) const
    {
        fitting.clear();
        const uint64_t* made = &m_made[static_cast<size_t>(y) * m_madeWords];
        const uint8_t* board = m_board.Row(y);
        const uint8_t* partner = Partner(y);
        const int paired = partner ? m_reference.width : 0;
        const ColourRange& range = m_ranges[plane];
        for (int x = first; x < Width(); x += step) {
            if (made[x / BlockPixels / WordBits] >> (x / BlockPixels % WordBits) & 1) {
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

    // Makes the blocks of pixels left..right of row y (clipped to the row).
    void MakeSpan(int y, int left, int right)
    {
        std::fill(m_span.begin(), m_span.end(), 0);
        SetBits(m_span.data(), std::max(left, 0) / BlockPixels, std::min(right, Width() - 1) / BlockPixels);
        MakeBlocks(y, m_span.data());
    }

    // Row y of a plane with the blocks set in `wanted` made (a bit a block); only for a row with
    // any block made.
    const uint64_t* RowWith(size_t plane, int y, const std::vector<uint64_t>& wanted)
    {
        MakeBlocks(y, wanted.data());
        return Bits(plane, y);
    }

    // Whether the outline's colour fits a plane's range: only then can an outline make a bar fit.
    bool OutlineFits(size_t plane) const { return m_outlineFits[plane]; }

    // Draws the outline round `centre` on every plane.
    void Outline(PixelPoint centre)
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

private:
    uint64_t* Bits(size_t plane, int y) const { return &m_bits[(plane * m_board.height + y) * m_words]; }
    uint64_t* MadeWords(int y) { return &m_made[static_cast<size_t>(y) * m_madeWords]; }

    // The reference row that row y of the board pairs with, or null: rows pair from the bottom of
    // both pictures, and pixels without a partner stay as they are.
    const uint8_t* Partner(int y) const
    {
        const int row = y + m_reference.height - m_board.height;
        return m_reference.IsValid() && row >= 0 ? m_reference.Row(row) : nullptr;
    }

    // Makes the blocks of row y set in `wanted` (a bit a block) that are not made yet.
    void MakeBlocks(int y, const uint64_t* wanted)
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
                MakeBlock(y, block * BlockPixels, board, partner);
            }
            made[i] |= wanted[i];
        }
    }

    // The bits of the (up to) 16 pixels from x of row y.
    void MakeBlock(int y, int x, const uint8_t* board, const uint8_t* partner)
    {
        const int count = std::min(BlockPixels, Width() - x);
        const int paired = partner ? std::clamp(m_reference.width - x, 0, count) : 0;
        alignas(16) uint8_t difference[3 * BlockPixels];
#ifdef VANTREL_HAVE_SSE2
        if (paired == BlockPixels && m_leastDistance <= 255) {
            for (int i = 0; i < 3; ++i) {
                const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board + 3 * x + 16 * i));
                const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(partner + 3 * x + 16 * i));
                _mm_store_si128(reinterpret_cast<__m128i*>(difference + 16 * i), XorDifference16(a, b, m_leastBytes));
            }
        } else
#endif
        {
            std::memcpy(difference, board + 3 * x, static_cast<size_t>(3) * count);
            std::fill(difference + 3 * count, difference + 3 * BlockPixels, 0);
            if (paired > 0)
                XorDifferenceBytes(difference, partner + 3 * x, static_cast<size_t>(3) * paired, BoardDiffThreshold);
        }
        const uint64_t counted = (uint64_t{1} << count) - 1;
        for (size_t plane = 0; plane < m_ranges.size(); ++plane)
            Bits(plane, y)[x / WordBits] |= (InRange(plane, difference) & counted) << (x % WordBits);
    }

    // The bits of the 16 pixels at `pixels` that lie in a plane's range.
    uint64_t InRange(size_t plane, const uint8_t* pixels) const
    {
#ifdef VANTREL_HAVE_SSE2
        return PackedPixelBits(PixelsInRangeSse2(pixels, m_sseRanges[plane]));
#else
        uint64_t bits = 0;
        for (int i = 0; i < BlockPixels; ++i)
            if (m_ranges[plane].Holds(pixels + 3 * i))
                bits |= uint64_t{1} << i;
        return bits;
#endif
    }

    const TrueColorView& m_board;
    const TrueColorView& m_reference;
    const std::vector<ColourRange>& m_ranges;
    const int m_words;
    const int m_madeWords;
    // Every plane's rows; a row's words are written before they are read.
    std::unique_ptr<uint64_t[]> m_bits;
    // A bit for each block of each row that is made, and whether a row has any.
    std::vector<uint64_t> m_made;
    std::vector<uint8_t> m_started;
    std::vector<uint64_t> m_span;
    std::vector<uint8_t> m_outlineFits;
#ifdef VANTREL_HAVE_SSE2
    std::vector<PixelRangeSse2> m_sseRanges;
    const int m_leastDistance = LeastDifferingDistance(BoardDiffThreshold);
    const __m128i m_leastBytes = _mm_set1_epi8(static_cast<char>(m_leastDistance));
#endif
};

// Bit x of `out` := bit x + count of `bits` (clear past the end).
void ShiftDown(const uint64_t* bits, int words, int count, uint64_t* out)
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
bool AllSetInBoth(const uint64_t* a, const uint64_t* b, int x, int count)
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

// One bar's search on its plane, resumed where it stopped.
//
// Every window holds exactly one probe row, a row numbered a multiple of the bar's height; the
// positions whose windows hold the same probe row form its block. A run of set bits as wide as
// the bar holds exactly one of the probe row's sampled columns (the bar's width less one, and
// every bar's width on): when none of them fits, no window of the block fits. Else only the
// pixels of the probe row's runs are looked at, in the rows above and below the probe row, AND-ed
// outward from it until nothing is left. The block keeps these ANDs while it is searched; an
// outline that only clears bits is noted, and the windows it meets are left out.
class BarSearch {
public:
    BarSearch(size_t plane, int width, int height, int boardWidth)
        : m_plane(plane), m_width(width), m_height(height), m_words(WordsFor(boardWidth)), m_starts(m_words),
          m_scratch(m_words), m_wantedBlocks(WordsFor(BlocksFor(boardWidth))),
          m_ands(static_cast<size_t>(2) * height * m_words)
    {
    }

    size_t Plane() const { return m_plane; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The first position in row order whose window has every bit set: in the rows an outline
    // changed above where the search stopped, else from there on.
    bool First(DifferenceBits& bits, PixelPoint& position)
    {
        while (!m_changed.empty()) {
            if (SearchRows(bits, m_changed.front(), position))
                return true;
            m_changed.erase(m_changed.begin());
        }
        RowSpan rest{m_resume, bits.Height() - m_height};
        const bool found = SearchRows(bits, rest, position);
        m_resume = rest.first;
        return found;
    }

    // An outline round `centre` cleared bits.
    void Cleared(PixelPoint centre)
    {
        if (m_block.probe >= 0)
            m_block.outlines.push_back(centre);
    }

    // Bits of rows top..bottom may have been set: the positions whose window meets them are
    // searched again, in row order with the other changed ones, before the search goes on.
    void Changed(int top, int bottom)
    {
        m_block.probe = -1;
        RowSpan span{std::max(0, top - m_height + 1), std::min(bottom, m_resume - 1)};
        if (span.first > span.last)
            return;
        // Kept in order and apart: a span joins every one it meets or touches.
        auto at = m_changed.begin();
        while (at != m_changed.end() && at->last + 1 < span.first)
            ++at;
        while (at != m_changed.end() && at->first <= span.last + 1) {
            span.first = std::min(span.first, at->first);
            span.last = std::max(span.last, at->last);
            at = m_changed.erase(at);
        }
        m_changed.insert(at, span);
    }

private:
    // Position rows first..last, both included.
    struct RowSpan {
        int first;
        int last;
    };

    // The block being searched: its probe row (-1: none), the position rows its ANDs serve, how
    // far they reach above and below the probe row before they are empty (-1: no runs), and the
    // outlines drawn since they were made.
    struct Block {
        int probe = -1;
        int first = 0;
        int last = 0;
        int highest = -1;
        int deepest = -1;
        std::vector<PixelPoint> outlines;
    };

    // The AND of rows probe - k..probe, and that of rows probe..probe + k.
    uint64_t* Upward(int k) { return &m_ands[static_cast<size_t>(k) * m_words]; }
    uint64_t* Downward(int k) { return &m_ands[static_cast<size_t>(m_height + k) * m_words]; }

    // The first fitting position in the span's rows; the span then starts at its row, or after
    // its end when none fits.
    bool SearchRows(DifferenceBits& bits, RowSpan& span, PixelPoint& position)
    {
        int y = span.first;
        while (y <= span.last) {
            const int probe = (y + m_height - 1) / m_height * m_height;
            const int blockEnd = std::min(probe, span.last);
            if (m_block.probe != probe || y < m_block.first || blockEnd > m_block.last)
                StartBlock(bits, probe, y, blockEnd);
            if (FirstInBlock(y, blockEnd, position)) {
                span.first = position.y;
                return true;
            }
            y = blockEnd + 1;
        }
        span.first = y;
        return false;
    }

    // The ANDs of the block of `probe` for its positions in rows first..last, on the pixels of
    // the probe row's runs only.
    void StartBlock(DifferenceBits& bits, int probe, int first, int last)
    {
        m_block.probe = probe;
        m_block.first = first;
        m_block.last = last;
        m_block.highest = -1;
        m_block.deepest = -1;
        m_block.outlines.clear();
        if (!ProbeRuns(bits, probe))
            return;
        const uint64_t* row = bits.RowWith(m_plane, probe, m_wantedBlocks);
        std::copy(row, row + m_words, Upward(0));
        std::copy(row, row + m_words, Downward(0));
        int& highest = m_block.highest;
        for (highest = 0; highest < probe - first; ++highest)
            if (!AndRow(bits, probe - highest - 1, Upward(highest), Upward(highest + 1)))
                break;
        int& deepest = m_block.deepest;
        for (deepest = 0; deepest < last + m_height - 1 - probe; ++deepest)
            if (!AndRow(bits, probe + deepest + 1, Downward(deepest), Downward(deepest + 1)))
                break;
    }

    // The starts of the probe row's runs into m_starts, and the blocks of pixels those runs lie
    // in into m_wantedBlocks; false when it has none.
    bool ProbeRuns(DifferenceBits& bits, int probe)
    {
        bits.FittingPixels(m_plane, probe, m_width - 1, m_width, m_samples);
        if (m_samples.empty())
            return false;
        for (int x : m_samples)
            bits.MakeSpan(probe, x - m_width + 1, x + m_width - 1);
        // The runs through the fitting samples are made; all other bits of the row read clear.
        std::fill(m_wantedBlocks.begin(), m_wantedBlocks.end(), 0);
        const uint64_t* row = bits.RowWith(m_plane, probe, m_wantedBlocks);
        std::copy(row, row + m_words, m_starts.begin());
        for (int have = 1; have < m_width;) {
            const int step = std::min(have, m_width - have);
            ShiftDown(m_starts.data(), m_words, step, m_scratch.data());
            for (int i = 0; i < m_words; ++i)
                m_starts[i] &= m_scratch[i];
            have += step;
        }
        bool any = false;
        for (int start = NextBit(m_starts.data(), m_words, 0, true); start >= 0;) {
            const int end = NextBit(m_starts.data(), m_words, start, false);
            SetBits(m_wantedBlocks.data(), start / BlockPixels, (end - 1 + m_width - 1) / BlockPixels);
            any = true;
            start = NextBit(m_starts.data(), m_words, end, true);
        }
        return any;
    }

    // `out` := `in` AND row y, made where the probe row's runs are; false when nothing is left.
    bool AndRow(DifferenceBits& bits, int y, const uint64_t* in, uint64_t* out)
    {
        const uint64_t* row = bits.RowWith(m_plane, y, m_wantedBlocks);
        uint64_t any = 0;
        for (int i = 0; i < m_words; ++i) {
            out[i] = in[i] & row[i];
            any |= out[i];
        }
        return any != 0;
    }

    // The first fitting position of the block in rows first..last: a window from row y is the
    // upward AND of probe - y rows and the downward one of y + height - 1 - probe rows.
    bool FirstInBlock(int first, int last, PixelPoint& position)
    {
        if (m_block.highest < 0)
            return false;
        const int probe = m_block.probe;
        const int from = std::max(first, probe - m_block.highest);
        const int to = std::min(last, probe + m_block.deepest - m_height + 1);
        for (int y = from; y <= to; ++y) {
            const uint64_t* up = Upward(probe - y);
            const uint64_t* down = Downward(y + m_height - 1 - probe);
            for (int x = NextBit(m_starts.data(), m_words, 0, true); x >= 0;
                 x = NextBit(m_starts.data(), m_words, x + 1, true)) {
                const PixelRect window{x, y, x + m_width - 1, y + m_height - 1};
                if (AllSetInBoth(up, down, x, m_width) &&
                    std::none_of(m_block.outlines.begin(), m_block.outlines.end(),
                                 [&window](PixelPoint centre) { return OutlineMeets(centre, window); })) {
                    position = PixelPoint{x, y};
                    return true;
                }
            }
        }
        return false;
    }

    size_t m_plane;
    int m_width;
    int m_height;
    int m_words;
    // Rows from m_resume on are still to search; above it, only the spans in m_changed.
    int m_resume = 0;
    std::vector<RowSpan> m_changed;
    Block m_block;
    std::vector<uint64_t> m_starts;
    std::vector<uint64_t> m_scratch;
    std::vector<int> m_samples;
    // The blocks of the probe row's runs, a bit each.
    std::vector<uint64_t> m_wantedBlocks;
    std::vector<uint64_t> m_ands;
};

} // namespace

bool BoardMasksServe(const CxImage& board, const MarkBarPictures& bars)
{
    if (!board.IsValid() || board.IsIndexed())
        return false;
    for (const CxImage* bar : bars) {
        CxImage converted;
        const TrueColorView view = bar ? ViewAsTrueColor(*bar, converted) : TrueColorView();
        if (view.IsValid() && !OneColour(view))
            return false;
    }
    return true;
}

bool CollectMarksOnMasks(const CxImage& board, const CxImage& reference, const MarkBarPictures& bars, PixelPoint origin,
                         BoardMarkList& marks)
{
    CxImage convertedReference;
    CxImage unused;
    const TrueColorView boardView = ViewAsTrueColor(board, unused);
    const TrueColorView referenceView = ViewAsTrueColor(reference, convertedReference);
    std::vector<ColourRange> ranges;
    std::vector<BarSearch> searches;
    for (const CxImage* bar : bars) {
        CxImage converted;
        const TrueColorView view = bar ? ViewAsTrueColor(*bar, converted) : TrueColorView();
        // A bar larger than the board, like a missing one, is never found.
        if (!view.IsValid() || view.width > boardView.width || view.height > boardView.height)
            continue;
        const TemplateBounds bounds(view, g_colorTolerance);
        ColourRange range{};
        std::copy_n(bounds.low.begin(), 3, range.low);
        std::copy_n(bounds.high.begin(), 3, range.high);
        const size_t plane = static_cast<size_t>(std::find(ranges.begin(), ranges.end(), range) - ranges.begin());
        if (plane == ranges.size())
            ranges.push_back(range);
        searches.emplace_back(plane, view.width, view.height, boardView.width);
    }
    DifferenceBits bits(boardView, referenceView, ranges);
    for (;;) {
        const BarSearch* hit = nullptr;
        PixelPoint position;
        for (BarSearch& search : searches) {
            if (search.First(bits, position)) {
                hit = &search;
                break;
            }
        }
        if (!hit)
            return true;
        if (static_cast<int>(marks.size()) == MaxBoardMarks)
            return false;
        const PixelPoint centre{position.x + hit->Width() / 2, position.y + hit->Height() / 2};
        marks.emplace_back(centre.x + origin.x, centre.y + origin.y);
        bits.Outline(centre);
        for (BarSearch& search : searches) {
            if (bits.OutlineFits(search.Plane()))
                search.Changed(centre.y - MarkBlotHalfSize, centre.y + MarkBlotHalfSize);
            else
                search.Cleared(centre);
        }
    }
}

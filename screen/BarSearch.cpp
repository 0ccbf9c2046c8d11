#include "screen/BarSearch.h"

#include <algorithm>

#include "screen/BitRows.h"
#include "screen/MarkOutline.h"

BarSearch::BarSearch(size_t plane, int width, int height, int boardWidth)
    : m_plane(plane), m_width(width), m_height(height), m_words(WordsFor(boardWidth)), m_starts(m_words),
      m_wantedBlocks(WordsFor(DifferenceBlocksFor(boardWidth))), m_scratch(m_words),
      m_ands(static_cast<size_t>(2) * height * m_words)
{
}

bool BarSearch::First(DifferenceBits& bits, PixelPoint& position)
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

void BarSearch::Cleared(PixelPoint centre)
{
    if (m_block.probe >= 0)
        m_block.outlines.push_back(centre);
}

void BarSearch::Changed(int top, int bottom)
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

// The first fitting position in the span's rows; the span then starts at its row, or after its
// end when none fits.
bool BarSearch::SearchRows(DifferenceBits& bits, RowSpan& span, PixelPoint& position)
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

// Keeps in `bits` the starts of its runs of m_width set bits: runs of `have` bits become runs of
// have + step where one starts at x and another at x + step.
void BarSearch::KeepRunStarts(std::vector<uint64_t>& bits)
{
    for (int have = 1; have < m_width;) {
        const int step = std::min(have, m_width - have);
        ShiftDown(bits.data(), m_words, step, m_scratch.data());
        for (int i = 0; i < m_words; ++i)
            bits[i] &= m_scratch[i];
        have += step;
    }
}

// The ANDs of the block of `probe` for its positions in rows first..last, on the pixels of the
// probe row's runs only.
void BarSearch::StartBlock(DifferenceBits& bits, int probe, int first, int last)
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

// The starts of the probe row's runs into m_starts and their blocks into m_wantedBlocks; false
// when it has none.
bool BarSearch::ProbeRuns(DifferenceBits& bits, int probe)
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
    KeepRunStarts(m_starts);
    bool any = false;
    for (int start = NextBit(m_starts.data(), m_words, 0, true); start >= 0;) {
        const int end = NextBit(m_starts.data(), m_words, start, false);
        SetBits(m_wantedBlocks.data(), start / DifferenceBlockPixels, (end - 1 + m_width - 1) / DifferenceBlockPixels);
        any = true;
        start = NextBit(m_starts.data(), m_words, end, true);
    }
    return any;
}

// `out` := `in` AND row y, made where the probe row's runs are; false when nothing is left.
bool BarSearch::AndRow(DifferenceBits& bits, int y, const uint64_t* in, uint64_t* out)
{
    const uint64_t* row = bits.RowWith(m_plane, y, m_wantedBlocks);
    uint64_t any = 0;
    for (int i = 0; i < m_words; ++i) {
        out[i] = in[i] & row[i];
        any |= out[i];
    }
    return any != 0;
}

// The first fitting position of the block in rows first..last: a window from row y is the upward
// AND of probe - y rows and the downward one of y + height - 1 - probe rows.
bool BarSearch::FirstInBlock(int first, int last, PixelPoint& position)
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

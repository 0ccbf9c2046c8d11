// The board scan's difference picture (a board against a reference, BoardDiffThreshold) as bits:
// one plane for each colour range, bit x of a row's words for pixel x, set where the difference
// picture's pixel lies in the range. Bits are made a block of 16 pixels at a time, for every plane
// at once, when a search first asks for them, straight from the board and the reference; in a row
// that has any made, the bits not made yet and those past the width read clear. Single pixels can
// be tested without making them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/PixelGeometry.h"
#include "toolkit/PixelRangeSse2.h"
#include "toolkit/TrueColorView.h"

// Pixels made at a time: those of one SSE2 range test.
inline constexpr int DifferenceBlockPixels = 16;

constexpr int DifferenceBlocksFor(int pixels) { return (pixels + DifferenceBlockPixels - 1) / DifferenceBlockPixels; }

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

class DifferenceBits {
public:
    // The views and ranges stay the caller's and must outlive the bits.
    DifferenceBits(const TrueColorView& board, const TrueColorView& reference, const std::vector<ColourRange>& ranges);

    int Width() const { return m_board.width; }
    int Height() const { return m_board.height; }

    // The pixels first, first + step, ... of row y that fit a plane's range, into `fitting`.
    void FittingPixels(size_t plane, int y, int first, int step, std::vector<int>& fitting) const;

    // Makes the blocks of pixels left..right of row y (clipped to the row).
    void MakeSpan(int y, int left, int right);

    // Row y of a plane with the blocks set in `wanted` made (a bit a block); only for a row with
    // any block made.
    const uint64_t* RowWith(size_t plane, int y, const std::vector<uint64_t>& wanted);

    // Whether the outline's colour fits a plane's range: only then can an outline make a bar fit.
    bool OutlineFits(size_t plane) const { return m_outlineFits[plane]; }

    // Draws the mark outline round `centre` on every plane.
    void Outline(PixelPoint centre);

private:
    uint64_t* Bits(size_t plane, int y) const { return &m_bits[(plane * m_board.height + y) * m_words]; }
    uint64_t* MadeWords(int y) { return &m_made[static_cast<size_t>(y) * m_madeWords]; }
    const uint8_t* Partner(int y) const;
    void MakeBlocks(int y, const uint64_t* wanted);
    void MakeBlock(int y, int x, const uint8_t* board, const uint8_t* partner);
    uint64_t InRange(size_t plane, const uint8_t* pixels) const;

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
    const int m_leastDistance;
    const __m128i m_leastBytes;
#endif
};

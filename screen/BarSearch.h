// One mark bar's search on the board scan's difference bits, resumed where it stopped: the bar is
// of one colour, so it fits at a position exactly where the bits of its plane are all set in its
// window.
//
// Every window holds exactly one probe row, a row numbered a multiple of the bar's height; the
// positions whose windows hold the same probe row form its block. A run of set bits as wide as the
// bar holds exactly one of the probe row's sampled columns (the bar's width less one, and every
// bar's width on): when none of them fits, no window of the block fits. Else only the pixels of
// the probe row's runs are looked at, in the rows above and below the probe row, AND-ed outward
// from it until nothing is left. The block keeps these ANDs while it is searched; an outline that
// only clears bits is noted, and the windows it meets are left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/PixelGeometry.h"
#include "screen/DifferenceBits.h"

class BarSearch {
public:
    BarSearch(size_t plane, int width, int height, int boardWidth);

    size_t Plane() const { return m_plane; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The first position in row order whose window has every bit set (its top-left pixel): in
    // the rows an outline changed above where the search stopped, else from there on.
    bool First(DifferenceBits& bits, PixelPoint& position);

    // An outline round `centre` cleared bits.
    void Cleared(PixelPoint centre);

    // Bits of rows top..bottom may have been set: the positions whose window meets them are
    // searched again, in row order with the other changed ones, before the search goes on.
    void Changed(int top, int bottom);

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

    bool SearchRows(DifferenceBits& bits, RowSpan& span, PixelPoint& position);
    void KeepRunStarts(std::vector<uint64_t>& bits);
    void StartBlock(DifferenceBits& bits, int probe, int first, int last);
    bool ProbeRuns(DifferenceBits& bits, int probe);
    bool AndRow(DifferenceBits& bits, int y, const uint64_t* in, uint64_t* out);
    bool FirstInBlock(int first, int last, PixelPoint& position);

    size_t m_plane;
    int m_width;
    int m_height;
    int m_words;
    // Rows from m_resume on are still to search; above it, only the spans in m_changed.
    int m_resume = 0;
    std::vector<RowSpan> m_changed;
    Block m_block;
    // The starts of the probe row's runs, a bit each, and the blocks of pixels the runs lie in.
    std::vector<uint64_t> m_starts;
    std::vector<uint64_t> m_wantedBlocks;
    std::vector<uint64_t> m_scratch;
    std::vector<int> m_samples;
    std::vector<uint64_t> m_ands;
};

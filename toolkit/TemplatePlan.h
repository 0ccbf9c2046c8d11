// A template prepared for the fast template search at one colour tolerance: each pixel's accepted
// range, the order in which the search tests the pixels, and the colour octants each pixel's
// range reaches. None of it depends on the picture searched, so a template is prepared once per
// tolerance and kept: the screen reader searches the same templates on every pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/PixelRangeSse2.h"
#include "toolkit/TemplateBounds.h"
#include "toolkit/TrueColorView.h"

class TemplatePlan {
public:
    TemplatePlan(const TrueColorView& templ, int tolerance);

    // Whether the plan was made from a template of these pixels at this tolerance.
    bool IsFor(const TrueColorView& templ, int tolerance) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    size_t PixelCount() const { return m_order.size(); }
    // The accepted bytes (blue, green, red) of the k-th pixel in test order.
    const uint8_t* Low(size_t k) const { return &m_bounds.low[3 * m_order[k]]; }
    const uint8_t* High(size_t k) const { return &m_bounds.high[3 * m_order[k]]; }
    // Each pixel's byte offset from a position's top-left pixel, in test order, in a picture
    // whose rows lie `step` bytes apart. Kept for the last step asked.
    const std::vector<ptrdiff_t>& Offsets(ptrdiff_t step);

#ifdef VANTREL_HAVE_SSE2
    // The ranges of the first `count` pixels in test order, for 16 pixels at once; each is made
    // when a search first gets that far.
    const PixelRangeSse2* Ranges(size_t count) { return count <= m_ranges.size() ? m_ranges.data() : MakeRanges(count); }
    // The one-hot octants a pixel's range reaches, in all 16 bytes.
    struct OctantLanes {
        __m128i lanes;
    };
    // Each pixel's reached octants in test order.
    const OctantLanes* Reached() const { return m_reached.data(); }
    // Each pixel's offset in an octant plane `width` bytes a row, in test order. Kept for the
    // last width asked.
    const std::vector<ptrdiff_t>& PlaneOffsets(int width);
#endif

private:
    std::vector<ptrdiff_t> OffsetsIn(ptrdiff_t rowBytes, int pixelBytes) const;
#ifdef VANTREL_HAVE_SSE2
    const PixelRangeSse2* MakeRanges(size_t count);
#endif

    int m_width;
    int m_height;
    int m_tolerance;
    // The template's pixel bytes, top row first, to recognise it again.
    std::vector<uint8_t> m_pixels;
    TemplateBounds m_bounds;
    // Template pixels (index y * width + x) in test order.
    std::vector<size_t> m_order;
    ptrdiff_t m_offsetsStep = 0;
    std::vector<ptrdiff_t> m_offsets;
#ifdef VANTREL_HAVE_SSE2
    std::vector<PixelRangeSse2> m_ranges;
    std::vector<OctantLanes> m_reached;
    int m_planeWidth = 0;
    std::vector<ptrdiff_t> m_planeOffsets;
#endif
};

// The plan of `templ` at `tolerance`: made on first use and kept for the calling thread while
// the template's pixels stay the same. The reference holds until the thread's next call.
TemplatePlan& PlanFor(const TrueColorView& templ, int tolerance);

#include "toolkit/TemplatePlan.h"

#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

namespace {

// More plans than the screen reader's templates at their tolerances; past that (only tests
// search that many templates) every plan is made again when next asked.
constexpr size_t KeptPlans = 256;

bool RangesDisjoint(const TemplateBounds& bounds, size_t a, size_t b)
{
    for (size_t c = 0; c < 3; ++c)
        if (bounds.low[3 * a + c] > bounds.high[3 * b + c] || bounds.high[3 * a + c] < bounds.low[3 * b + c])
            return true;
    return false;
}

#ifdef VANTREL_HAVE_SSE2
// The one-hot octants (the top bits of blue, green and red as bits 0, 1 and 2) that an accepted
// range reaches; none when the range is empty.
uint8_t ReachedOctants(const uint8_t* low, const uint8_t* high)
{
    uint8_t reached = 0;
    for (int octant = 0; octant < 8; ++octant) {
        bool reaches = true;
        for (int c = 0; c < 3; ++c)
            reaches = reaches && low[c] <= high[c] && (octant >> c & 1 ? high[c] >= 128 : low[c] < 128);
        if (reaches)
            reached = static_cast<uint8_t>(reached | 1u << octant);
    }
    return reached;
}
#endif

struct PlanKey {
    const uint8_t* top;
    ptrdiff_t step;
    int width;
    int height;
    int tolerance;

    bool operator==(const PlanKey& other) const
    {
        return top == other.top && step == other.step && width == other.width && height == other.height &&
               tolerance == other.tolerance;
    }
};

struct PlanKeyHash {
    size_t operator()(const PlanKey& key) const
    {
        return std::hash<const uint8_t*>()(key.top) ^ static_cast<size_t>(key.tolerance) * 0x9E3779B97F4A7C15ull ^
               static_cast<size_t>(key.width) << 20 ^ static_cast<size_t>(key.height) << 40;
    }
};

} // namespace

TemplatePlan::TemplatePlan(const TrueColorView& templ, int tolerance)
    : m_width(templ.width), m_height(templ.height), m_tolerance(tolerance),
      m_pixels(static_cast<size_t>(3) * templ.width * templ.height), m_bounds(templ, tolerance)
{
    const size_t rowBytes = static_cast<size_t>(3) * m_width;
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&m_pixels[y * rowBytes], templ.Row(y), rowBytes);

    // The top-left pixel first, then the first pixel that no colour can match together with it:
    // on a flat area one of the two fails at once. The rest follow in row order.
    const size_t pixels = static_cast<size_t>(m_width) * m_height;
    m_order.reserve(pixels);
    m_order.push_back(0);
    size_t probe = 0;
    for (size_t i = 1; i < pixels && !probe; ++i)
        if (RangesDisjoint(m_bounds, 0, i))
            probe = i;
    if (probe)
        m_order.push_back(probe);
    for (size_t i = 1; i < pixels; ++i)
        if (i != probe)
            m_order.push_back(i);

#ifdef VANTREL_HAVE_SSE2
    m_reached.reserve(pixels);
    for (size_t k = 0; k < pixels; ++k)
        m_reached.push_back({_mm_set1_epi8(static_cast<char>(ReachedOctants(Low(k), High(k))))});
#endif
}

bool TemplatePlan::IsFor(const TrueColorView& templ, int tolerance) const
{
    if (templ.width != m_width || templ.height != m_height || tolerance != m_tolerance)
        return false;
    const size_t rowBytes = static_cast<size_t>(3) * m_width;
    for (int y = 0; y < m_height; ++y)
        if (std::memcmp(&m_pixels[y * rowBytes], templ.Row(y), rowBytes) != 0)
            return false;
    return true;
}

std::vector<ptrdiff_t> TemplatePlan::OffsetsIn(ptrdiff_t rowBytes, int pixelBytes) const
{
    std::vector<ptrdiff_t> offsets;
    offsets.reserve(m_order.size());
    for (size_t i : m_order) {
        const ptrdiff_t x = static_cast<ptrdiff_t>(i % m_width);
        const ptrdiff_t y = static_cast<ptrdiff_t>(i / m_width);
        offsets.push_back(y * rowBytes + pixelBytes * x);
    }
    return offsets;
}

const std::vector<ptrdiff_t>& TemplatePlan::Offsets(ptrdiff_t step)
{
    if (m_offsets.empty() || m_offsetsStep != step) {
        m_offsets = OffsetsIn(step, 3);
        m_offsetsStep = step;
    }
    return m_offsets;
}

#ifdef VANTREL_HAVE_SSE2
const PixelRangeSse2* TemplatePlan::MakeRanges(size_t count)
{
    while (m_ranges.size() < count)
        m_ranges.emplace_back(Low(m_ranges.size()), High(m_ranges.size()));
    return m_ranges.data();
}

const std::vector<ptrdiff_t>& TemplatePlan::PlaneOffsets(int width)
{
    if (m_planeOffsets.empty() || m_planeWidth != width) {
        m_planeOffsets = OffsetsIn(width, 1);
        m_planeWidth = width;
    }
    return m_planeOffsets;
}
#endif

TemplatePlan& PlanFor(const TrueColorView& templ, int tolerance)
{
    thread_local std::unordered_map<PlanKey, std::unique_ptr<TemplatePlan>, PlanKeyHash> plans;
    const PlanKey key{templ.top, templ.step, templ.width, templ.height, tolerance};
    auto found = plans.find(key);
    if (found == plans.end()) {
        if (plans.size() >= KeptPlans)
            plans.clear();
        found = plans.emplace(key, std::make_unique<TemplatePlan>(templ, tolerance)).first;
    } else if (!found->second->IsFor(templ, tolerance)) {
        found->second = std::make_unique<TemplatePlan>(templ, tolerance);
    }
    return *found->second;
}

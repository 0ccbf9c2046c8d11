#include "screen/CapturePictures_host.h"

#include <algorithm>
#include <memory>

#include "game/RegionIndex.h"
#include "screen/CapturePictures.h"

namespace {

std::unique_ptr<CxImage> g_snapshots[RegionCount];
CxImage g_capture;

// `to` keeps its block when it has from's size and depth.
void CopyInto(const CxImage& from, CxImage& to)
{
    if (!from.IsValid() ||
        !to.CreateForOverwrite(from.GetWidth(), from.GetHeight(), from.GetBpp(), CXIMAGE_FORMAT_UNKNOWN)) {
        to.Destroy();
        return;
    }
    for (uint32_t row = 0; row < from.GetHeight(); ++row) {
        const uint8_t* source = from.GetBits(row);
        std::copy(source, source + from.GetEffWidth(), to.GetBits(row));
    }
}

} // namespace

bool HasRegionSnapshot(int region) { return region >= 0 && region < RegionCount && g_snapshots[region]; }

void KeepRegionSnapshot(int region, const CxImage& picture)
{
    if (region < 0 || region >= RegionCount || !picture.IsValid())
        return;
    g_snapshots[region] = std::make_unique<CxImage>();
    CopyInto(picture, *g_snapshots[region]);
}

void KeepCapturePicture(const CxImage& picture) { CopyInto(picture, g_capture); }

const CxImage* RegionSnapshotPicture(int region)
{
    return HasRegionSnapshot(region) ? g_snapshots[region].get() : nullptr;
}

const CxImage& CapturePicture() { return g_capture; }

void ForgetCapturePictures()
{
    for (auto& snapshot : g_snapshots)
        snapshot.reset();
    g_capture.Destroy();
    g_captureRect = PixelRect{};
}

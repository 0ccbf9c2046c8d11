#include "tests/gamepage/ClickTargets.h"

#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "screen/RegionTable.h"
#include "tests/gamepage/SceneLayout.h"

namespace
{

bool Inside(const PixelRect& rect, PixelPoint p, bool edgesIncluded)
{
    int extra = edgesIncluded ? 1 : 0;
    return p.x >= rect.left && p.y >= rect.top && p.x < rect.right + extra && p.y < rect.bottom + extra;
}

bool InRegion(const Scene& scene, int region, PixelPoint page)
{
    return RegionLayouts[region].laidOut && Inside(RegionRectAt(region, scene.anchor.x, scene.anchor.y), page, true);
}

} // namespace

std::vector<ClickTarget> ClickTargetsAt(const Scene& scene, PixelPoint page)
{
    std::vector<ClickTarget> targets;
    for (int region = 0; region < RegionCount; ++region) {
        if (scene.ShowsRegion(region) && InRegion(scene, region, page))
            targets.push_back({ClickTargetKind::Region, region});
    }
    if (scene.board.reference != 0 && scene.board.dimmed) {
        PixelPoint board{page.x - scene.anchor.x - BoardCaptureRect.left,
                         page.y - scene.anchor.y - BoardCaptureRect.top};
        for (int street : scene.board.highlighted) {
            if (Inside(BoardStreetPlace(street), board, false))
                targets.push_back({ClickTargetKind::BoardMark, street});
        }
    }
    for (int side = TradeLeft; side <= TradeRight; ++side) {
        for (const TradeCard& card : scene.trade[side].cards) {
            if (Inside(TradeCardRect(scene.anchor, side, card.street), page, false))
                targets.push_back({ClickTargetKind::Street, card.street});
        }
    }
    for (int i = 0; i < PlayerClickPointCount; ++i) {
        PixelPoint point{scene.anchor.x + PlayerClickOffsets[i].x, scene.anchor.y + PlayerClickOffsets[i].y};
        PixelRect reach{point.x - PlayerPointReach, point.y - PlayerPointReach, point.x + PlayerPointReach,
                        point.y + PlayerPointReach};
        if (Inside(reach, page, true))
            targets.push_back({ClickTargetKind::Player, i + 2});
    }
    for (int region = 0; region < RegionCount; ++region) {
        if (!scene.ShowsRegion(region) && InRegion(scene, region, page))
            targets.push_back({ClickTargetKind::Region, region});
    }
    return targets;
}

bool SceneShowsTarget(const Scene& scene, const ClickTarget& target)
{
    return target.kind != ClickTargetKind::Region || scene.ShowsRegion(target.number);
}

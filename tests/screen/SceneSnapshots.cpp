#include "tests/screen/SceneSnapshots.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "screen/LocationFacts.h"
#include "tests/gamepage/BmpFile.h"
#include "tests/gamepage/SceneLayout.h"
#include "tests/screen/ArtTemplates.h"

namespace {

constexpr unsigned BrowserFrameColour = 0xE6E1DE;

std::string ArtBitmapPath(int id) { return std::string(VANTREL_ART_DIR) + "/" + std::to_string(id) + ".bmp"; }

bool PictureFromPixels(const PagePixels& pixels, CxImage& picture)
{
    if (!picture.Create(static_cast<uint32_t>(pixels.width), static_cast<uint32_t>(pixels.height), 24,
                        CXIMAGE_FORMAT_UNKNOWN))
        return false;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(picture.GetBits(static_cast<uint32_t>(pixels.height - 1 - y)),
                    pixels.bytes.data() + static_cast<size_t>(y) * pixels.stride,
                    static_cast<size_t>(pixels.width) * 3);
    return true;
}

// The art files as the page's pictures.
class ArtPictures : public PictureSource {
public:
    const PagePixels* Picture(int id) override
    {
        auto found = m_pictures.find(id);
        if (found == m_pictures.end()) {
            PagePixels pixels;
            ReadBmpFile(ArtBitmapPath(id), pixels);
            found = m_pictures.emplace(id, std::move(pixels)).first;
        }
        return found->second.width > 0 ? &found->second : nullptr;
    }

private:
    std::map<int, PagePixels> m_pictures;
};

ArtPictures& SharedArtPictures()
{
    static ArtPictures pictures;
    return pictures;
}

Scenario ReadShippedScenario()
{
    std::ifstream in(VANTREL_SHIPPED_SCENARIO, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ParseScenario(text).scenario;
}

PixelPoint BarCentre(const PixelRect& bar)
{
    return {bar.left + (bar.right - bar.left + 1) / 2, bar.top + (bar.bottom - bar.top + 1) / 2};
}

bool IsAcross(const PixelRect& bar) { return bar.right - bar.left > bar.bottom - bar.top; }

} // namespace

const Scenario& ShippedScenario()
{
    static const Scenario scenario = ReadShippedScenario();
    return scenario;
}

bool PaintSceneWindow(const Scene& scene, CxImage& window)
{
    PagePixels canvas;
    if (!canvas.Allocate(SceneWindowWidth, SceneWindowHeight))
        return false;
    std::vector<PageItem> items;
    PageItem frame;
    frame.rect = {0, 0, SceneWindowWidth, SceneWindowHeight};
    frame.colour = BrowserFrameColour;
    items.push_back(frame);
    for (PageItem item : LayOutScene(scene, PageWidth, ChromePageHeight)) {
        item.rect = {item.rect.left + ScenePageOrigin.x, item.rect.top + ScenePageOrigin.y,
                     item.rect.right + ScenePageOrigin.x, item.rect.bottom + ScenePageOrigin.y};
        for (PixelRect& bright : item.bright)
            bright = {bright.left + ScenePageOrigin.x, bright.top + ScenePageOrigin.y, bright.right + ScenePageOrigin.x,
                      bright.bottom + ScenePageOrigin.y};
        if (item.kind != PageItemKind::Fill && !SharedArtPictures().Picture(item.resourceId))
            return false;
        items.push_back(item);
    }
    PaintPageItems(items, SharedArtPictures(), canvas);
    return PictureFromPixels(canvas, window);
}

PixelPoint SceneAnchor(const Scene& scene)
{
    return {scene.anchor.x + ScenePageOrigin.x, scene.anchor.y + ScenePageOrigin.y};
}

CString ExpectedSceneState(const Scene& scene)
{
    CString state('.', RegionCount);
    for (const SceneRegion& shown : scene.regions)
        state.SetAt(shown.region, 'X');
    if (scene.anchorMark && IsAnchorMark(scene.locationMark))
        state.SetAt(RegionPlayAgain, 'X');
    if (scene.ShowsRegion(RegionTurnButton))
        state.SetAt(RegionTurnReset, '.');
    return state;
}

int SceneNumberValue(const Scene& scene, NumberPlace place)
{
    for (const SceneNumber& number : scene.numbers) {
        if (number.place == place)
            return static_cast<int>(number.value);
    }
    return 0;
}

BoardMarkList ExpectedBoardMarks(const Scene& scene)
{
    BoardMarkList marks;
    if (scene.board.reference == 0 || !scene.board.dimmed)
        return marks;
    const PixelPoint anchor = SceneAnchor(scene);
    const PixelPoint origin{anchor.x + BoardCaptureRect.left, anchor.y + BoardCaptureRect.top};
    std::vector<PixelRect> bars;
    for (int street : scene.board.highlighted)
        bars.push_back(BoardStreetCells[street].bar);
    std::sort(bars.begin(), bars.end(), [](const PixelRect& a, const PixelRect& b) {
        if (IsAcross(a) != IsAcross(b))
            return IsAcross(a);
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    for (const PixelRect& bar : bars) {
        const PixelPoint centre = BarCentre(bar);
        marks.emplace_back(origin.x + centre.x, origin.y + centre.y);
    }
    return marks;
}

std::vector<int> ExpectedPanelOwners(const Scene& scene, bool firstGroup)
{
    std::vector<int> owners(BoardStreetCount, 0);
    for (const PanelRow& row : PanelRows) {
        if (!scene.ShowsRegion(row.region))
            continue;
        for (const ScenePanelRow& shown : scene.panelRows) {
            if (shown.player != row.owner)
                continue;
            for (int street : shown.owned)
                owners[static_cast<size_t>(street)] = row.owner;
        }
    }
    if (!firstGroup)
        owners[0] = owners[1] = 0;
    return owners;
}

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "game/StreetTables.h"
#include "screen/AnchorSearch.h"
#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "settings/OptionSet.h"
#include "tests/fuzz/FuzzBytes.h"
#include "tests/fuzz/FuzzTargets.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/PlacedScreen.h"
#include "toolkit/SnapshotPicture.h"
#include "toolkit/TemplateSearch.h"

namespace {

enum class Picture { Noise, Scene, Black, White, CutScene, Kinds };

// The shipped scenes painted once each, kept for the rest of the run.
const CxImage& PaintedScene(size_t index)
{
    static std::vector<CxImage> painted(ShippedScenario().scenes.size());
    CxImage& picture = painted[index];
    if (!picture.IsValid())
        PaintSceneWindow(ShippedScenario().scenes[index], picture);
    return picture;
}

void CopyPicture(const CxImage& from, CxImage& to)
{
    to.Create(from.GetWidth(), from.GetHeight(), 24, CXIMAGE_FORMAT_UNKNOWN);
    std::memcpy(to.GetBits(0), from.GetBits(0), static_cast<size_t>(from.GetEffWidth()) * from.GetHeight());
}

// The colours of the page and of its art, and anything else.
ColorRef NoiseColour(std::minstd_rand& random)
{
    static const ColorRef PageColours[] = {0x6A4424, 0xD8E4EC, 0x7A5434, 0x9A9A9A, 0x583A22,
                                           0xFFFFFF, 0x000000, 0x00FF00, 0x0080FF, 0xE6E1DE};
    const uint32_t pick = random();
    return pick % 4 == 0 ? pick >> 8 : PageColours[pick % (sizeof PageColours / sizeof PageColours[0])];
}

// Fills the snapshot picture from the input; the anchor the scene was painted at, or the middle.
PixelPoint MakeSnapshot(FuzzBytes& bytes, CxImage& snapshot)
{
    const auto kind = static_cast<Picture>(bytes.Byte() % static_cast<int>(Picture::Kinds));
    const Scenario& scenario = ShippedScenario();
    if (kind == Picture::Scene || kind == Picture::CutScene) {
        const size_t index = bytes.Byte() % scenario.scenes.size();
        const CxImage& scene = PaintedScene(index);
        PixelPoint anchor = SceneAnchor(scenario.scenes[index]);
        if (kind == Picture::Scene) {
            CopyPicture(scene, snapshot);
        } else {
            // A part of the window of any size: the page cut by the screen's edge or a small window.
            const int left = bytes.InRange(0, SceneWindowWidth - 1);
            const int top = bytes.InRange(0, SceneWindowHeight - 1);
            const int width = bytes.InRange(1, SceneWindowWidth - left);
            const int height = bytes.InRange(1, SceneWindowHeight - top);
            snapshot.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24, CXIMAGE_FORMAT_UNKNOWN);
            for (int y = 0; y < height; ++y)
                std::memcpy(snapshot.GetBits(static_cast<uint32_t>(height - 1 - y)),
                            scene.GetBits(static_cast<uint32_t>(SceneWindowHeight - 1 - (top + y))) + 3 * left,
                            static_cast<size_t>(width) * 3);
            anchor = PixelPoint{anchor.x - left, anchor.y - top};
        }
        // Pixels flipped one by one, and a few blocks painted over.
        const int flips = bytes.Byte();
        std::minstd_rand random(bytes.Byte() + 1u);
        const long width = static_cast<long>(snapshot.GetWidth());
        const long height = static_cast<long>(snapshot.GetHeight());
        for (int i = 0; i < flips * 8; ++i)
            snapshot.SetPixelColorRef(random() % width, random() % height, NoiseColour(random));
        for (int block = bytes.Byte() % 4; block > 0; --block) {
            const long x0 = random() % width;
            const long y0 = random() % height;
            const ColorRef colour = NoiseColour(random);
            for (long y = y0; y < std::min(height, y0 + 40); ++y) {
                for (long x = x0; x < std::min(width, x0 + 60); ++x)
                    snapshot.SetPixelColorRef(x, y, colour);
            }
        }
        return anchor;
    }

    const int width = bytes.InRange(1, 1100);
    const int height = bytes.InRange(1, 800);
    snapshot.Create(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 24, CXIMAGE_FORMAT_UNKNOWN);
    if (kind == Picture::White)
        std::memset(snapshot.GetBits(0), 0xFF, static_cast<size_t>(snapshot.GetEffWidth()) * height);
    if (kind == Picture::Noise) {
        std::minstd_rand random(bytes.Byte() + 1u);
        for (uint32_t row = 0; row < static_cast<uint32_t>(height); ++row) {
            uint8_t* pixel = snapshot.GetBits(row);
            for (int x = 0; x < width; ++x, pixel += 3) {
                const ColorRef colour = NoiseColour(random);
                pixel[0] = BlueOf(colour);
                pixel[1] = GreenOf(colour);
                pixel[2] = RedOf(colour);
            }
        }
    }
    return PixelPoint{width / 2, height / 2};
}

// Where the pass reads: where the scene put the anchor, where the location's search finds it, or
// anywhere near the picture. False when the search finds none (the pass does not run then).
bool ChooseAnchor(FuzzBytes& bytes, const CxImage& snapshot, PixelPoint& anchor)
{
    const int width = static_cast<int>(snapshot.GetWidth());
    const int height = static_cast<int>(snapshot.GetHeight());
    switch (bytes.Byte() % 4) {
    case 0:
        return true;
    case 1: {
        const PixelRect sector = AnchorSectorRect(bytes.InRange(1, 6), width, height, anchor);
        return SearchAnchor(snapshot, width, sector, anchor);
    }
    case 2:
        anchor = PixelPoint{bytes.InRange(-600, width + 600), bytes.InRange(-600, height + 600)};
        return true;
    default:
        anchor = PixelPoint{anchor.x + bytes.Int8() % 8, anchor.y + bytes.Int8() % 8};
        return true;
    }
}

struct PassResult {
    std::string state;
    std::vector<std::pair<int, int>> marks;
    std::vector<int> owners;
    int auctionPrice = 0;
    int auctionBid = 0;

    bool operator==(const PassResult& other) const
    {
        return state == other.state && marks == other.marks && owners == other.owners &&
               auctionPrice == other.auctionPrice && auctionBid == other.auctionBid;
    }
};

// One pass from a fresh start of what the pass carries over from one pass to the next.
PassResult ReadOnce(PlacedScreen& screen)
{
    g_liveStreets.assign(StreetCount, property());
    g_liveBoardMarks.clear();
    g_tradeLayout = false;
    g_auctionPrice = 0;
    g_auctionBid = 0;
    PassResult result;
    result.state = screen.ReadLocatedScreen(false).str();
    for (const propHi& mark : g_liveBoardMarks)
        result.marks.emplace_back(mark.x, mark.y);
    for (const property& street : g_liveStreets)
        result.owners.push_back(street.owner);
    result.auctionPrice = g_auctionPrice;
    result.auctionBid = g_auctionBid;
    return result;
}

std::string CheckPass(const PassResult& pass, PixelPoint anchor)
{
    std::string problems;
    if (pass.state.size() != RegionCount)
        problems += "the state string has " + std::to_string(pass.state.size()) + " characters; ";
    for (size_t i = 0; i < pass.state.size(); ++i) {
        const char c = pass.state[i];
        const bool neverShown = i <= 12 || i == 18 || i == 44 || i >= 58;
        if ((c != 'X' && c != '.') || (neverShown && c == 'X'))
            problems += "position " + std::to_string(i) + " reads '" + std::string(1, c) + "'; ";
    }
    if (pass.marks.size() > static_cast<size_t>(MaxBoardMarks))
        problems += std::to_string(pass.marks.size()) + " board marks; ";
    for (const auto& mark : pass.marks) {
        if (mark.first < anchor.x + BoardCaptureRect.left || mark.first > anchor.x + BoardCaptureRect.right ||
            mark.second < anchor.y + BoardCaptureRect.top || mark.second > anchor.y + BoardCaptureRect.bottom)
            problems += "a board mark outside the board; ";
    }
    if (pass.owners.size() != static_cast<size_t>(StreetCount))
        problems += "the street table has " + std::to_string(pass.owners.size()) + " records; ";
    for (int owner : pass.owners) {
        if (owner < 0 || owner > 4)
            problems += "a street owned by " + std::to_string(owner) + "; ";
    }
    if (pass.auctionPrice < 0 || pass.auctionBid < 0)
        problems += "a negative auction number; ";
    if (g_colorTolerance != DefaultColorTolerance)
        problems += "the colour tolerance was left at " + std::to_string(g_colorTolerance) + "; ";
    return problems;
}

// Fills the bytes after each row's last pixel, which belong to no pixel.
void FillRowPadding(CxImage& picture, uint8_t value)
{
    const size_t used = static_cast<size_t>(picture.GetWidth()) * 3;
    for (uint32_t row = 0; row < picture.GetHeight(); ++row)
        std::memset(picture.GetBits(row) + used, value, picture.GetEffWidth() - used);
}

} // namespace

std::string FuzzReadingPass(const uint8_t* data, size_t size)
{
    static const bool installed = (InstallArtTemplates(), g_emptyState = CString('.', RegionCount), true);
    (void)installed;
    FuzzBytes bytes(data, size);
    CxImage& snapshot = SnapshotPicture();
    PixelPoint anchor = MakeSnapshot(bytes, snapshot);
    if (!ChooseAnchor(bytes, snapshot, anchor))
        return {};
    g_firstGroup = bytes.Bool();

    PlacedScreen screen;
    screen.LayOutAt(anchor);
    FillRowPadding(snapshot, 0x00);
    const PassResult pass = ReadOnce(screen);
    std::string problems = CheckPass(pass, anchor);
    // Bytes that are no pixel of the picture must not change what the pass reads.
    FillRowPadding(snapshot, 0xFF);
    if (!(ReadOnce(screen) == pass))
        problems += "the bytes after the rows' last pixels changed what the pass read; ";
    // The number readers on whatever the picture shows where they look.
    screen.ReadAuctionPrice();
    screen.ReadAuctionBid();
    screen.ReadGameOverTokens();
    screen.ReadGameOverScore();
    if (g_colorTolerance != DefaultColorTolerance)
        problems += "a number reader left the colour tolerance at " + std::to_string(g_colorTolerance) + "; ";
    // With the primary button down the pass gives the last state unchanged.
    if (screen.ReadLocatedScreen(true).str() != pass.state)
        problems += "with the button down the state string changed; ";
    g_firstGroup = false;
    return problems;
}

std::vector<std::string> ReadingPassSeeds()
{
    std::vector<std::string> seeds;
    for (size_t i = 0; i < ShippedScenario().scenes.size(); ++i)
        seeds.push_back(std::string{static_cast<char>(Picture::Scene), static_cast<char>(i), 0, 0, 0, 0, 0});
    return seeds;
}

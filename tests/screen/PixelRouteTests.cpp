// The reading pass on the fast pixel loops against the plain ones (each region cut into a picture
// of its own and searched position by position, as each call did before): the same location,
// state strings, numbers, board marks, marked cards and owners on every scene of the shipped
// scenario, read in order, and on those scenes disturbed at random.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/ReaderSignals.h"
#include "game/RegionIndex.h"
#include "game/StreetTables.h"
#include "screen/AnchorSearch.h"
#include "screen/LocationState.h"
#include "settings/OptionSet.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/PlacedScreen.h"
#include "toolkit/PixelRoute.h"
#include "toolkit/TemplateSearch.h"

namespace {

// Everything one location search and one reading pass leave behind, as one text to compare.
std::string ReadOut(PlacedScreen& screen, const Scene& scene)
{
    std::ostringstream out;
    PixelPoint anchor{0, 0};
    const PixelRect whole{0, 0, SceneWindowWidth - 1, SceneWindowHeight - 1};
    const bool located = SearchAnchor(SnapshotPicture(), SceneWindowWidth, whole, anchor);
    out << "located " << located << " at " << anchor.x << "," << anchor.y << " hit " << g_anchorHit.x << ","
        << g_anchorHit.y << " icon " << g_pageIconSeen << " " << g_pageIconPoint.x << "," << g_pageIconPoint.y
        << " left third " << g_anchorInLeftThird << "\n";

    screen.LayOutAt(SceneAnchor(scene));
    out << "state " << screen.ReadLocatedScreen(false).str() << "\n";
    out << "auction " << g_auctionPrice << " " << g_auctionBid << " mark click " << g_markClickFlag << " flags "
        << g_bar1SelectEmpty << g_bar3SelectEmpty << g_bar4SelectEmpty << g_tradeDialogSeen << g_tradeLayout << "\n";
    out << "game over " << screen.ReadGameOverTokens() << " " << screen.ReadGameOverScore() << "\n";
    out << "marks";
    for (const propHi& mark : g_liveBoardMarks)
        out << " " << mark.x << "," << mark.y;
    out << "\nstreets";
    for (const property& street : g_liveStreets)
        out << " " << street.owner << (street.marked ? "m" : "") << "@" << street.probeX << "," << street.probeY;
    out << "\n";
    return out.str();
}

// Drops random blocks of colour on the picture and changes one channel byte in 2000 or in 200
// (by the seed) by up to 60: tests near their tolerances and shares of wrong pixels, some
// still passing, some failing.
void Disturb(CxImage& picture, uint32_t seed)
{
    std::mt19937 random(seed);
    auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    const int oneIn = seed % 2 ? 2000 : 200;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = picture.GetBits(static_cast<uint32_t>(y));
        for (int i = 0; i < 3 * width; ++i)
            if (uniform(1, oneIn) == 1)
                row[i] = static_cast<uint8_t>(std::clamp(row[i] + uniform(-60, 60), 0, 255));
    }
    for (int block = 0; block < 12; ++block) {
        const int left = uniform(0, width - 1);
        const int top = uniform(0, height - 1);
        const uint8_t colour[3] = {static_cast<uint8_t>(uniform(0, 255)), static_cast<uint8_t>(uniform(0, 255)),
                                   static_cast<uint8_t>(uniform(0, 255))};
        for (int y = top; y < std::min(height, top + uniform(1, 40)); ++y)
            for (int x = left; x < std::min(width, left + uniform(1, 60)); ++x)
                for (int c = 0; c < 3; ++c)
                    picture.GetBits(static_cast<uint32_t>(height - 1 - y))[3 * x + c] = colour[c];
    }
}

// The read-outs of the whole scenario in order on one route, each scene disturbed with its
// seed when `disturbed` is set. The reader's state carries over from scene to scene, and from
// the end of one run to the start of the next.
std::vector<std::string> ReadScenario(PixelRoute route, bool disturbed)
{
    SetPixelRoute(route);
    PlacedScreen screen;
    std::vector<std::string> readOuts;
    uint32_t seed = 11;
    for (const Scene& scene : ShippedScenario().scenes) {
        EXPECT_TRUE(screen.ShowScene(scene)) << scene.name;
        if (disturbed)
            Disturb(SnapshotPicture(), ++seed);
        readOuts.push_back(scene.name + "\n" + ReadOut(screen, scene));
    }
    SetPixelRoute(PixelRoute::Fast);
    return readOuts;
}

class PixelRouteTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        InstallArtTemplates();
        g_emptyState = CString('.', RegionCount);
        g_firstGroup = true;
    }
    void TearDown() override { SetPixelRoute(PixelRoute::Fast); }
};

TEST_P(PixelRouteTest, FastAndPlainLoopsReadTheSame)
{
    const bool disturbed = GetParam();
    // A first run leaves the reader's state as the end of the scenario leaves it: the plain run
    // then starts from it, and the fast run from where the plain run ends, the same state.
    ReadScenario(PixelRoute::Fast, disturbed);
    const std::vector<std::string> plain = ReadScenario(PixelRoute::Plain, disturbed);
    const std::vector<std::string> fast = ReadScenario(PixelRoute::Fast, disturbed);
    ASSERT_EQ(fast.size(), plain.size());
    ASSERT_GT(plain.size(), 20u);
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(fast[i], plain[i]);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PixelRouteTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Disturbed" : "AsPainted";
                         });

} // namespace

// The pictures the reading pass keeps for the hint display, as the host build keeps them: the
// capture picture of the last capture of a pass and each region's first snapshot.
#include <gtest/gtest.h>

#include <cstring>

#include "screen/BoardTables.h"
#include "screen/CapturePictures.h"
#include "screen/CapturePictures_host.h"
#include "screen/CaptureRects.h"
#include "screen/SnapshotCut.h"
#include "tests/screen/ArtTemplates.h"
#include "tests/screen/PlacedScreen.h"

namespace {

class CapturePicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallArtTemplates();
        ForgetCapturePictures();
    }

    void Read(const char* name) { Read(ShippedScene(name)); }
    void Read(const Scene& scene)
    {
        ASSERT_TRUE(m_screen.ShowScene(scene)) << scene.name;
        m_screen.ReadLocatedScreen(false);
    }

    PlacedScreen m_screen;
};

PixelRect AtAnchor(const PixelRect& offsets, PixelPoint anchor)
{
    return {anchor.x + offsets.left, anchor.y + offsets.top, anchor.x + offsets.right, anchor.y + offsets.bottom};
}

bool SamePixels(const CxImage& a, const CxImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (uint32_t row = 0; row < a.GetHeight(); ++row) {
        if (std::memcmp(a.GetBits(row), b.GetBits(row), static_cast<size_t>(a.GetWidth()) * 3) != 0)
            return false;
    }
    return true;
}

TEST_F(CapturePicturesTest, CapturePictureIsTheLastOfBoardTradeDialogAndTradePartners)
{
    Read("select");
    EXPECT_EQ(g_captureRect, AtAnchor(BoardCaptureRect, m_screen.GetAnchor()));
    EXPECT_EQ(CapturePicture().GetWidth(), static_cast<uint32_t>(BoardWidth));
    EXPECT_EQ(CapturePicture().GetHeight(), static_cast<uint32_t>(BoardHeight));

    Read("trade");
    const PixelRect trade = AtAnchor(TradeDialogCaptureRect, m_screen.GetAnchor());
    EXPECT_EQ(g_captureRect, trade);
    CxImage expected;
    ASSERT_TRUE(CutPictureRect(SnapshotPicture(), trade, expected));
    EXPECT_TRUE(SamePixels(CapturePicture(), expected));

    Scene both = ShippedScene("trade");
    both.regions.push_back({RegionTradePartner, 0});
    Read(both);
    EXPECT_EQ(g_captureRect, AtAnchor(TradePartnerCaptureRect, m_screen.GetAnchor()));
    EXPECT_EQ(CapturePicture().GetWidth(), 281u);
    EXPECT_EQ(CapturePicture().GetHeight(), 127u);
}

TEST_F(CapturePicturesTest, EachBoardReplacesThePictureOfTheSameSize)
{
    for (const char* name : {"select", "select-chosen", "select-empty", "select"}) {
        Read(name);
        CxImage expected;
        ASSERT_TRUE(CutPictureRect(SnapshotPicture(), g_captureRect, expected));
        EXPECT_TRUE(SamePixels(CapturePicture(), expected)) << name;
    }
}

TEST_F(CapturePicturesTest, RegionSnapshotIsTakenTheFirstTimeOnly)
{
    Read("select");
    const CxImage* first = RegionSnapshotPicture(RegionSelectDone);
    ASSERT_NE(first, nullptr);
    CxImage expected;
    ASSERT_TRUE(CutPictureRect(SnapshotPicture(), m_screen.GetRegion(RegionSelectDone), expected));
    EXPECT_TRUE(SamePixels(*first, expected));
    EXPECT_EQ(RegionSnapshotPicture(RegionTradeDialog), nullptr);

    Read("select-empty"); // other pixels round the button this time
    Read("select-chosen");
    EXPECT_TRUE(SamePixels(*RegionSnapshotPicture(RegionSelectDone), expected));
}

} // namespace

// A GameScreen whose anchor a test sets, on a synthetic snapshot picture painted from the art files.
#pragma once

#include <gtest/gtest.h>

#include "screen/GameScreen.h"
#include "tests/screen/ArtTemplates.h"
#include "toolkit/TemplateSearch.h"

class AnchoredScreen : public GameScreen {
public:
    void SetAnchor(PixelPoint anchor)
    {
        m_anchorX = anchor.x;
        m_anchorY = anchor.y;
    }
    void LayOutAt(PixelPoint anchor)
    {
        SetAnchor(anchor);
        LayoutRegions();
    }
};

inline constexpr ColorRef SnapshotBackground = 0x6A4424;

// Every test starts with the art templates, a blank snapshot and the tolerance at rest, and must
// leave the tolerance at rest.
class SnapshotTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallArtTemplates();
        StartSnapshot(1000, 800, SnapshotBackground);
        g_colorTolerance = DefaultColorTolerance;
    }
    void TearDown() override { EXPECT_EQ(g_colorTolerance, DefaultColorTolerance); }
};

inline PixelPoint Centre(const PixelRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

inline void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const PixelPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

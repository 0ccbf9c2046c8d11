#include <gtest/gtest.h>

#include "tests/panel/PixelPrinting.h"

#include <set>
#include <utility>

#include "panel/HintPoints.h"

namespace {

CString StateWith(std::initializer_list<int> shown)
{
    CString state('.', 60);
    for (int index : shown)
        state.SetAt(index, 'X');
    return state;
}

class HintPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_blinkPhase = false;
        g_paintsSinceHint = 0;
        g_prevHintPoint = {0, 0};
    }
    HintPointTable table = InitPositionTable();
};

TEST_F(HintPoints, PositionTable)
{
    struct Case {
        int code;
        PixelPoint point;
    } cases[] = {{0, {16, 8}},   {5, {32, 24}},  {11, {64, 40}}, {12, {60, 60}}, {13, {60, 80}}, {19, {60, 80}},
                 {20, {60, 60}}, {21, {60, 63}}, {24, {50, 60}}, {32, {68, 60}}, {36, {66, 60}}, {38, {65, 60}},
                 {43, {61, 60}}, {44, {60, 80}}, {45, {60, 80}}, {59, {60, 80}}};
    for (const Case& c : cases)
        EXPECT_EQ(table[c.code], c.point) << "code " << c.code;
    // The buttons 20 to 43 have distinct points: the paint recognises the hinted one by it.
    std::set<std::pair<int, int>> points;
    for (int i = 20; i <= 43; ++i)
        points.insert({table[i].x, table[i].y});
    EXPECT_EQ(points.size(), 24u);
}

TEST_F(HintPoints, TheFirstCodeGivesThePoint)
{
    const PixelRect large{100, 50, 519, 349};
    const PixelRect small{0, 0, 99, 79};
    struct Case {
        ClickList clicks;
        PixelRect capture;
        PixelPoint engine;
        PixelPoint hint;
    } cases[] = {
        {{59}, large, {200, 150}, {51, 59}},  // scaled by 210/420 and 160/300
        {{59}, small, {30, 40}, {31, 46}},    // 1:1 plus the miniature's origin
        {{59}, PixelRect{}, {7, 9}, {8, 15}}, // a capture never taken: w = h = 1
        {{45, 5}, large, {0, 0}, {60, 80}},   {{5}, large, {0, 0}, {32, 24}}, {{}, large, {0, 0}, NoHintPoint},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintPointOf(c.clicks, table, c.capture, c.engine), c.hint);
    EXPECT_EQ(ThumbSize(large), (PixelPoint{210, 160}));
    EXPECT_EQ(ThumbSize(small), (PixelPoint{100, 80}));
}

TEST_F(HintPoints, PictureChoice)
{
    struct Case {
        CString state;
        PixelPoint hint;
        DisplayPicture::Kind kind;
        int region;
    } cases[] = {
        {StateWith({13, 38}), table[38], DisplayPicture::Snapshot, 13}, // 12..20 win
        {StateWith({36}), table[36], DisplayPicture::Snapshot, 36},
        {StateWith({36}), table[37], DisplayPicture::None, -1}, // not the hinted one
        {StateWith({20}), table[12], DisplayPicture::Snapshot, 20},
        {StateWith({36, 53}), table[5], DisplayPicture::Miniature, 53},
        {StateWith({23, 52}), NoHintPoint, DisplayPicture::Miniature, 52}, // 52 is tested before 23
        {StateWith({}), table[36], DisplayPicture::None, -1},
    };
    for (const Case& c : cases) {
        const DisplayPicture picture = ChooseDisplayPicture(c.state, c.hint, table);
        EXPECT_EQ(picture.kind, c.kind) << c.state.c_str();
        EXPECT_EQ(picture.region, c.region) << c.state.c_str();
    }
}

// Paints of a fresh hint: which of them draw the marker, and when the point is cleared.
std::string PaintRun(PixelPoint hint, bool alwaysHint, int paints)
{
    NoteNewHint(hint);
    std::string run;
    for (int i = 0; i < paints; ++i) {
        const bool shown = hint.x >= 0;
        run += PaintHintMarker(hint, alwaysHint) ? 'M' : '.';
        if (shown && hint.x < 0)
            run += '|'; // cleared in this paint
    }
    return run;
}

TEST_F(HintPoints, WithoutAlwaysHintTheMarkerLivesOnePaint) { EXPECT_EQ(PaintRun({32, 24}, false, 3), "M|.."); }

TEST_F(HintPoints, WithAlwaysHintANewPointBlinksFourTimesThenGoes)
{
    EXPECT_EQ(PaintRun({32, 24}, true, 9), "M.M.M.M|..");
}

TEST_F(HintPoints, TheSamePointAgainKeepsItsRhythm)
{
    PixelPoint hint{32, 24};
    NoteNewHint(hint);
    PaintHintMarker(hint, true); // drawn; the phase turns
    NoteNewHint(hint);           // unchanged: no restart of the phase
    EXPECT_FALSE(PaintHintMarker(hint, true));
    NoteNewHint({16, 8}); // moved: drawn on the very next paint
    PixelPoint moved{16, 8};
    EXPECT_TRUE(PaintHintMarker(moved, true));
}

TEST_F(HintPoints, APointOffTheDisplayIsNeitherDrawnNorCleared)
{
    PixelPoint hint{-3, 10};
    NoteNewHint(hint);
    EXPECT_FALSE(PaintHintMarker(hint, false));
    EXPECT_EQ(hint, (PixelPoint{-3, 10}));
}

} // namespace

// Checks the committed pictures under resources/ against the screen tables: sizes, same-pixel groups,
// that distinct templates never match one another, and what the reference boards, bars, faces and
// marker must look like.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "screen/BoardTables.h"
#include "screen/ScreenTemplates.h"
#include "tests/gamepage/BmpFile.h"
#include "tests/gamepage/PictureMatch.h"

namespace {

constexpr unsigned White = 0xFFFFFF;

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string BitmapPath(int id) { return std::string(VANTREL_RESOURCES_DIR) + "/bitmaps/" + std::to_string(id) + ".bmp"; }

PagePixels Load(int id)
{
    PagePixels picture;
    EXPECT_TRUE(ReadBmpFile(BitmapPath(id), picture)) << BitmapPath(id);
    return picture;
}

// A channel of a colour (0x00BBGGRR): 0 red, 1 green, 2 blue.
int Channel(unsigned colour, int channel) { return static_cast<int>((colour >> (8 * channel)) & 0xFF); }

int MaxChannel(unsigned colour) { return std::max({Channel(colour, 0), Channel(colour, 1), Channel(colour, 2)}); }

// Every pixel's colour, rows top-down.
std::vector<unsigned> Colours(const PagePixels& picture)
{
    std::vector<unsigned> colours;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            colours.push_back(picture.ColourAt(x, y));
    }
    return colours;
}

double MeanBrightness(const PagePixels& picture)
{
    double sum = 0;
    for (unsigned c : Colours(picture))
        sum += Channel(c, 0) + Channel(c, 1) + Channel(c, 2);
    return sum / (3.0 * picture.width * picture.height);
}

void ExpectBitmapOfSize(int id, int width, int height)
{
    PagePixels picture;
    ASSERT_TRUE(ReadBmpFile(BitmapPath(id), picture)) << "bitmap " << id;
    EXPECT_EQ(picture.width, width) << "bitmap " << id;
    EXPECT_EQ(picture.height, height) << "bitmap " << id;
}

// The four faces of each button look.
struct Face {
    int normal, hover, pressed, disabled;
};
const Face Faces[] = {
    {IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED, IDB_AUTOPLAY_DISABLED},
    {IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED},
    {IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED, IDB_PLAY_HINT_DISABLED},
    {IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED, IDB_SHOW_HINT_DISABLED},
    {IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED, IDB_COLLAPSE_DISABLED},
    {IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_DISABLED},
};

bool IsBoardOrBar(int id)
{
    return id == IDB_REFERENCE_BOARD_1 || id == IDB_REFERENCE_BOARD_2 || id == IDB_MARK_BAR_ACROSS ||
           id == IDB_MARK_BAR_DOWN;
}

} // namespace

TEST(Artwork, EveryTemplateIsA24BitBitmapOfItsSize)
{
    for (const ScreenTemplate& entry : ScreenTemplates)
        ExpectBitmapOfSize(entry.id, entry.width, entry.height);
}

TEST(Artwork, PanelPicturesHaveTheirSizes)
{
    ExpectBitmapOfSize(IDB_SKIN, 227, 328);
    ExpectBitmapOfSize(IDB_HINT_MARKER, 23, 23);
    for (const Face& face : Faces) {
        for (int id : {face.normal, face.hover, face.pressed, face.disabled})
            ExpectBitmapOfSize(id, 90, 28);
    }
}

TEST(Artwork, SamePixelGroupsAreTheSameFile)
{
    for (const SamePixelsGroup& group : SamePixelsGroups) {
        const std::string first = ReadFile(BitmapPath(group.ids[0]));
        ASSERT_FALSE(first.empty()) << "template " << group.ids[0];
        for (int i = 1; i < group.count; ++i)
            EXPECT_EQ(ReadFile(BitmapPath(group.ids[i])), first) << "templates " << group.ids[0] << ", " << group.ids[i];
    }
}

// Region 13 searches its Close button at tolerance 100; no template may stand in for another even then.
TEST(Artwork, DistinctTemplatesNeverMatchEachOtherAtTolerance100)
{
    std::vector<std::pair<int, PagePixels>> pictures;
    for (const ScreenTemplate& entry : ScreenTemplates) {
        if (SamePixelsLeader(entry.id) == entry.id)
            pictures.emplace_back(entry.id, Load(entry.id));
    }
    for (const auto& [templId, templ] : pictures) {
        for (const auto& [pictureId, picture] : pictures) {
            if (templId != pictureId) {
                EXPECT_EQ(FindPicture(picture, templ, 100).x, -1) << "template " << templId << " in " << pictureId;
            }
        }
    }
}

// A template that holds both 0 and 255 in every channel matches no flat area at a tolerance below 128.
TEST(Artwork, TemplatesHoldBothExtremesInEveryChannel)
{
    for (const ScreenTemplate& entry : ScreenTemplates) {
        if (IsBoardOrBar(entry.id))
            continue;
        const std::vector<unsigned> colours = Colours(Load(entry.id));
        for (int channel = 0; channel < 3; ++channel) {
            std::set<int> values;
            for (unsigned c : colours)
                values.insert(Channel(c, channel));
            EXPECT_TRUE(values.count(0) && values.count(255)) << "template " << entry.id << " channel " << channel;
        }
    }
}

TEST(Artwork, MarkBarsAreSolidBlack)
{
    for (int id : MarkBars) {
        const std::vector<unsigned> colours = Colours(Load(id));
        ASSERT_FALSE(colours.empty());
        for (unsigned c : colours)
            ASSERT_EQ(MaxChannel(c), 0) << "bar " << id;
    }
}

TEST(Artwork, ReferenceBoardsHaveNoDarkPixelAndAWhiteCentre)
{
    for (int id : ReferenceBoards) {
        const PagePixels board = Load(id);
        ASSERT_EQ(board.width, BoardWidth);
        int dark = 0;
        for (unsigned c : Colours(board))
            dark += MaxChannel(c) < ReferenceBoardMinChannel;
        EXPECT_EQ(dark, 0) << "board " << id;
        for (int y = BoardCentreRect.top; y <= BoardCentreRect.bottom; y += 37) {
            for (int x = BoardCentreRect.left; x <= BoardCentreRect.right; x += 41)
                EXPECT_EQ(board.ColourAt(x, y), White) << "board " << id << " at " << x << "," << y;
        }
    }
}

// A street highlighted on a board of one look must come out black only against that look's reference.
TEST(Artwork, ReferenceBoardLooksDifferOnEveryStreetBar)
{
    const PagePixels first = Load(ReferenceBoards[0]);
    const PagePixels second = Load(ReferenceBoards[1]);
    ASSERT_EQ(first.width, BoardWidth);
    ASSERT_EQ(second.width, BoardWidth);
    for (int street = 0; street < BoardStreetCount; ++street) {
        const PixelRect& bar = BoardStreetCells[street].bar;
        int agreeing = 0;
        for (int y = bar.top; y <= bar.bottom; ++y) {
            for (int x = bar.left; x <= bar.right; ++x)
                agreeing += ColoursAgree(first.ColourAt(x, y), second.ColourAt(x, y), BoardDiffThreshold);
        }
        EXPECT_EQ(agreeing, 0) << "street " << street;
    }
}

TEST(Artwork, ButtonFacesAreBlueLighterOnHoverDarkerPressedAndGreyDisabled)
{
    std::set<std::string> labels;
    for (const Face& face : Faces) {
        const PagePixels normal = Load(face.normal);
        const PagePixels hover = Load(face.hover);
        const PagePixels pressed = Load(face.pressed);
        const PagePixels disabled = Load(face.disabled);
        ASSERT_FALSE(normal.bytes.empty() || hover.bytes.empty() || pressed.bytes.empty() || disabled.bytes.empty());
        const unsigned ground = normal.ColourAt(4, 3);
        EXPECT_GT(Channel(ground, 2), Channel(ground, 0) + 100) << "face " << face.normal;
        EXPECT_GT(MeanBrightness(hover), MeanBrightness(normal)) << "face " << face.hover;
        EXPECT_LT(MeanBrightness(pressed), MeanBrightness(normal)) << "face " << face.pressed;
        const unsigned grey = disabled.ColourAt(4, 3);
        EXPECT_TRUE(Channel(grey, 0) == Channel(grey, 1) && Channel(grey, 1) == Channel(grey, 2)) << "face " << face.disabled;
        labels.insert(ReadFile(BitmapPath(face.normal)));
    }
    EXPECT_EQ(labels.size(), std::size(Faces)); // every button shows its own label
}

TEST(Artwork, HintMarkerIsARedGemOnWhite)
{
    const PagePixels marker = Load(IDB_HINT_MARKER);
    ASSERT_EQ(marker.width, 23);
    for (const auto& [x, y] : {std::pair{0, 0}, {22, 0}, {0, 22}, {22, 22}})
        EXPECT_EQ(marker.ColourAt(x, y), White) << x << "," << y;
    const unsigned centre = marker.ColourAt(11, 12);
    EXPECT_GT(Channel(centre, 0), 150);
    EXPECT_LT(Channel(centre, 1), 100);
    // Pointing down: the gem is wider near the top than near the bottom.
    auto redIn = [&](int y) {
        int count = 0;
        for (int x = 0; x < marker.width; ++x)
            count += marker.ColourAt(x, y) != White;
        return count;
    };
    EXPECT_GT(redIn(7), redIn(17));
    EXPECT_GT(redIn(17), 0);
}

TEST(Artwork, ResourceScriptListsEveryPicture)
{
    const std::string script = ReadFile(std::string(VANTREL_RESOURCES_DIR) + "/Vantrel.rc");
    ASSERT_FALSE(script.empty());
    std::set<int> listed;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t at = line.find("\"resources/bitmaps/");
        if (line.find(" BITMAP ") != std::string::npos && at != std::string::npos)
            listed.insert(std::stoi(line.substr(at + 19)));
    }
    for (const ScreenTemplate& entry : ScreenTemplates)
        EXPECT_EQ(listed.count(entry.id), 1u) << "template " << entry.id;
    for (int id : {IDB_SKIN, IDB_HINT_MARKER, IDB_COLLAPSE_NORMAL, IDB_AUTOPLAY_DISABLED, IDB_STOP_DISABLED})
        EXPECT_EQ(listed.count(id), 1u) << "bitmap " << id;
    // Besides the templates: four faces of each button, the skin and the hint marker.
    EXPECT_EQ(listed.size(), static_cast<size_t>(ScreenTemplateCount) + std::size(Faces) * 4 + 2);
    for (int id : {IDI_PROGRAM, IDI_TEST_SOUND, IDI_BROWSE}) {
        EXPECT_NE(script.find("ICON \"resources/icons/" + std::to_string(id) + ".ico\""), std::string::npos)
            << "icon " << id;
    }
}

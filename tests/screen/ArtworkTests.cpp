// Checks the committed pictures under resources/ against the screen tables: sizes, same-pixel groups,
// that distinct templates never match one another, and what the reference boards, bars, faces and
// marker must look like.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

namespace {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// A picture read from an uncompressed 24-bit BMP file, rows top-down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Reads a 24-bit BMP file; false for anything else.
bool ReadBmp(const std::string& path, Picture& picture)
{
    PagePixels pixels;
    if (!ReadBmpFile(path, pixels))
        return false;
    picture.width = pixels.width;
    picture.height = pixels.height;
    picture.pixels.clear();
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const unsigned c = pixels.ColourAt(x, y);
            picture.pixels.push_back(Rgb{static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF),
                                         static_cast<int>(c >> 16 & 0xFF)});
        }
    }
    return true;
}

std::string BitmapPath(int id) { return std::string(VANTREL_RESOURCES_DIR) + "/bitmaps/" + std::to_string(id) + ".bmp"; }

Picture Load(int id)
{
    Picture picture;
    EXPECT_TRUE(ReadBmp(BitmapPath(id), picture)) << BitmapPath(id);
    return picture;
}

bool Agrees(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Whether the template matches the picture anywhere, each pixel within the tolerance per channel.
bool MatchesSomewhere(const Picture& templ, const Picture& picture, int tolerance)
{
    for (int y = 0; y + templ.height <= picture.height; ++y) {
        for (int x = 0; x + templ.width <= picture.width; ++x) {
            bool all = true;
            for (int ty = 0; ty < templ.height && all; ++ty) {
                for (int tx = 0; tx < templ.width && all; ++tx)
                    all = Agrees(templ.At(tx, ty), picture.At(x + tx, y + ty), tolerance);
            }
            if (all)
                return true;
        }
    }
    return false;
}

int MaxChannel(const Rgb& c) { return std::max({c.r, c.g, c.b}); }

double MeanBrightness(const Picture& picture)
{
    double sum = 0;
    for (const Rgb& c : picture.pixels)
        sum += c.r + c.g + c.b;
    return sum / (3.0 * picture.pixels.size());
}

void ExpectBitmapOfSize(int id, int width, int height)
{
    Picture picture;
    ASSERT_TRUE(ReadBmp(BitmapPath(id), picture)) << "bitmap " << id;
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
    std::vector<std::pair<int, Picture>> pictures;
    for (const ScreenTemplate& entry : ScreenTemplates) {
        if (SamePixelsLeader(entry.id) == entry.id)
            pictures.emplace_back(entry.id, Load(entry.id));
    }
    for (const auto& [templId, templ] : pictures) {
        for (const auto& [pictureId, picture] : pictures) {
            if (templId != pictureId) {
                EXPECT_FALSE(MatchesSomewhere(templ, picture, 100)) << "template " << templId << " in " << pictureId;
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
        const Picture picture = Load(entry.id);
        for (int channel = 0; channel < 3; ++channel) {
            std::set<int> values;
            for (const Rgb& c : picture.pixels)
                values.insert(channel == 0 ? c.r : channel == 1 ? c.g : c.b);
            EXPECT_TRUE(values.count(0) && values.count(255)) << "template " << entry.id << " channel " << channel;
        }
    }
}

TEST(Artwork, MarkBarsAreSolidBlack)
{
    for (int id : MarkBars) {
        const Picture picture = Load(id);
        ASSERT_FALSE(picture.pixels.empty());
        for (const Rgb& c : picture.pixels)
            ASSERT_EQ(MaxChannel(c), 0) << "bar " << id;
    }
}

TEST(Artwork, ReferenceBoardsHaveNoDarkPixelAndAWhiteCentre)
{
    for (int id : ReferenceBoards) {
        const Picture board = Load(id);
        ASSERT_EQ(board.width, BoardWidth);
        int dark = 0;
        for (const Rgb& c : board.pixels)
            dark += MaxChannel(c) < ReferenceBoardMinChannel;
        EXPECT_EQ(dark, 0) << "board " << id;
        for (int y = BoardCentreRect.top; y <= BoardCentreRect.bottom; y += 37) {
            for (int x = BoardCentreRect.left; x <= BoardCentreRect.right; x += 41)
                EXPECT_TRUE(Agrees(board.At(x, y), Rgb{255, 255, 255}, 0)) << "board " << id << " at " << x << "," << y;
        }
    }
}

// A street highlighted on a board of one look must come out black only against that look's reference.
TEST(Artwork, ReferenceBoardLooksDifferOnEveryStreetBar)
{
    const Picture first = Load(ReferenceBoards[0]);
    const Picture second = Load(ReferenceBoards[1]);
    ASSERT_EQ(first.width, BoardWidth);
    ASSERT_EQ(second.width, BoardWidth);
    for (int street = 0; street < BoardStreetCount; ++street) {
        const PixelRect& bar = BoardStreetCells[street].bar;
        int agreeing = 0;
        for (int y = bar.top; y <= bar.bottom; ++y) {
            for (int x = bar.left; x <= bar.right; ++x)
                agreeing += Agrees(first.At(x, y), second.At(x, y), BoardDiffThreshold);
        }
        EXPECT_EQ(agreeing, 0) << "street " << street;
    }
}

TEST(Artwork, ButtonFacesAreBlueLighterOnHoverDarkerPressedAndGreyDisabled)
{
    std::set<std::string> labels;
    for (const Face& face : Faces) {
        const Picture normal = Load(face.normal);
        const Picture hover = Load(face.hover);
        const Picture pressed = Load(face.pressed);
        const Picture disabled = Load(face.disabled);
        ASSERT_FALSE(normal.pixels.empty() || hover.pixels.empty() || pressed.pixels.empty() || disabled.pixels.empty());
        const Rgb ground = normal.At(4, 3);
        EXPECT_GT(ground.b, ground.r + 100) << "face " << face.normal;
        EXPECT_GT(MeanBrightness(hover), MeanBrightness(normal)) << "face " << face.hover;
        EXPECT_LT(MeanBrightness(pressed), MeanBrightness(normal)) << "face " << face.pressed;
        const Rgb grey = disabled.At(4, 3);
        EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b) << "face " << face.disabled;
        labels.insert(ReadFile(BitmapPath(face.normal)));
    }
    EXPECT_EQ(labels.size(), std::size(Faces)); // every button shows its own label
}

TEST(Artwork, HintMarkerIsARedGemOnWhite)
{
    const Picture marker = Load(IDB_HINT_MARKER);
    ASSERT_EQ(marker.width, 23);
    for (const auto& [x, y] : {std::pair{0, 0}, {22, 0}, {0, 22}, {22, 22}})
        EXPECT_TRUE(Agrees(marker.At(x, y), Rgb{255, 255, 255}, 0)) << x << "," << y;
    const Rgb centre = marker.At(11, 12);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 100);
    // Pointing down: the gem is wider near the top than near the bottom.
    auto redIn = [&](int y) {
        int count = 0;
        for (int x = 0; x < marker.width; ++x)
            count += !Agrees(marker.At(x, y), Rgb{255, 255, 255}, 0);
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
    EXPECT_EQ(listed.size(), static_cast<size_t>(ScreenTemplateCount + 26));
    for (int id : {IDI_PROGRAM, IDI_TEST_SOUND, IDI_BROWSE}) {
        EXPECT_NE(script.find("ICON \"resources/icons/" + std::to_string(id) + ".ico\""), std::string::npos)
            << "icon " << id;
    }
}

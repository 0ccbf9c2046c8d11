// GamePage.exe under Wine, seen from outside as the screen reader will see it: what its window
// shows on the screen, and how it answers clicks, Ctrl+0 and a resize. Templates are searched
// here exactly, with a plain search of the tests' own against the artwork files, not with the
// program's searches.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "recognition/GlyphTemplates.h"
#include "screen/BoardTables.h"
#include "screen/CaptureRects.h"
#include "screen/LocationFacts.h"
#include "screen/RegionTable.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/gamepage/BmpFile.h"
#include "tests/gamepage/ClickTargets.h"
#include "tests/gamepage/GlyphCut.h"
#include "tests/gamepage/PictureMatch.h"
#include "tests/gamepage/Scenario.h"
#include "tests/gamepage/SceneLayout.h"

namespace
{

const std::string ScenarioPath = WindowsPath(GAMEPAGE_SCENARIO);

const ScenarioParseResult& ShippedScenario()
{
    static const ScenarioParseResult parsed = [] {
        std::ifstream in(ScenarioPath, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return ParseScenario(text.str());
    }();
    return parsed;
}

// A scene of the shipped scenario; null, with the test failed, when the file does not parse or
// holds no such scene.
const Scene* ShippedScene(const std::string& name)
{
    const ScenarioParseResult& parsed = ShippedScenario();
    if (!parsed.ok) {
        ADD_FAILURE() << ScenarioPath << ":" << parsed.line << ": " << parsed.message;
        return nullptr;
    }
    const Scene* scene = parsed.scenario.Find(name);
    if (!scene)
        ADD_FAILURE() << "no scene \"" << name << "\" in " << ScenarioPath;
    return scene;
}

PagePixels Artwork(int id)
{
    PagePixels pixels;
    ReadBmpFile(WindowsPath(std::string(GAMEPAGE_ARTWORK_DIR) + "/" + std::to_string(id) + ".bmp"), pixels);
    return pixels;
}

int CountNear(const PagePixels& picture, PixelRect r, unsigned colour, int tolerance)
{
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y) {
        for (int x = r.left; x <= r.right; ++x)
            count += ColoursAgree(picture.ColourAt(x, y), colour, tolerance);
    }
    return count;
}

PixelRect Shift(PixelRect r, PixelPoint by)
{
    return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}

// A started page with its window captured: game-window coordinates, as the reader uses them.
class ShownPage
{
public:
    bool Show(const std::vector<std::string>& args, const Scene& scene)
    {
        if (!m_page.Start(args))
            return false;
        m_pageWindow = m_page.FindChild(ChromePageClass);
        SetForegroundWindow(m_page.Frame());
        RECT frame = m_page.FrameRect();
        RECT page = m_page.ChildRect(m_pageWindow);
        m_pageOrigin = PixelPoint{page.left - frame.left, page.top - frame.top};
        m_anchor = PixelPoint{m_pageOrigin.x + scene.anchor.x, m_pageOrigin.y + scene.anchor.y};
        // Wait until the scene is painted: the location mark stands where it gives the anchor.
        PagePixels mark = Artwork(LocationMarkOf(scene));
        PixelPoint centre = LocationMarkCentre(m_anchor, LocationMarkOf(scene));
        PixelRect at{centre.x - mark.width / 2, centre.y - mark.height / 2, centre.x - mark.width / 2 + mark.width - 1,
                     centre.y - mark.height / 2 + mark.height - 1};
        for (int tries = 0; tries < 100; ++tries) {
            if (CaptureScreenRect(frame, m_capture) && FindPicture(m_capture, mark, at, 0).x >= 0)
                return true;
            Sleep(100);
        }
        return false;
    }

    GamePageProcess& Process() { return m_page; }
    const PagePixels& Capture() const { return m_capture; }
    PixelPoint Anchor() const { return m_anchor; }
    PixelPoint PageOrigin() const { return m_pageOrigin; }

private:
    GamePageProcess m_page;
    HWND m_pageWindow = nullptr;
    PixelPoint m_pageOrigin;
    PixelPoint m_anchor;
    PagePixels m_capture;
};

void ExpectSceneOnScreen(ShownPage& shown, const Scene& scene)
{
    const PagePixels& capture = shown.Capture();
    const PixelPoint a = shown.Anchor();

    // Each region's template, exactly, inside the rectangle its test searches.
    for (const SceneRegion& region : scene.regions) {
        int id = RegionShownTemplate(region);
        bool side = id == IDB_CLOSE_SIDE_1 || id == IDB_CLOSE_SIDE_2;
        PixelRect within = side ? Shift(CloseSideSearchRect, a) : RegionRectAt(region.region, a.x, a.y);
        EXPECT_GE(FindPicture(capture, Artwork(id), within, 0).x, 0)
            << "region " << region.region << " template " << id;
    }

    // The location mark where its hit gives the anchor; the anchor mark with the colour counts that
    // confirm it.
    PagePixels mark = Artwork(LocationMarkOf(scene));
    const PixelPoint centre = LocationMarkCentre(a, LocationMarkOf(scene));
    PixelPoint found = FindPicture(capture, mark, Shift({-30, -30, 30, 30}, centre), 0);
    EXPECT_EQ(found.x + mark.width / 2, centre.x);
    EXPECT_EQ(found.y + mark.height / 2, centre.y);
    if (scene.anchorMark) {
        EXPECT_GE(CountNear(capture, Shift(AnchorDarkBarRect, a), AnchorDarkBarColour, AnchorDarkBarTolerance),
                  AnchorDarkBarMinCount);
        EXPECT_GE(CountNear(capture, Shift(AnchorOrangeBelowRect, a), AnchorOrangeColour, AnchorMarkTolerance),
                  AnchorOrangeMinCount);
    }

    // The page icon in the strip at the window's right edge.
    PixelRect strip{capture.width - PageIconStripWidth, PageIconStripTop, capture.width - 1, PageIconStripBottom};
    EXPECT_GE(FindPicture(capture, Artwork(PageIcon), strip, 0).x, 0);

    // Numbers: cut as the glyph reader cuts them, each glyph is its run table.
    for (const SceneNumber& number : scene.numbers) {
        const NumberRect& place = NumberPlaceRect(number.place);
        std::vector<GlyphRuns> glyphs = CutGlyphs(capture, Shift(place.offsets, a), place.textColour);
        std::string digits = std::to_string(number.value);
        ASSERT_EQ(glyphs.size(), digits.size()) << digits;
        for (size_t i = 0; i < digits.size(); ++i) {
            int rows = number.font == GlyphFont::Tall ? 14 : 10;
            EXPECT_EQ(glyphs[i], GlyphTemplateRuns(FindGlyphTemplate(digits[i], rows))) << digits << " glyph " << i;
        }
    }

    // Board: against the reference, the highlighted bars agree, and the dimmed board nowhere else;
    // only the scene's own elements drawn on the board may agree here and there.
    if (scene.board.reference != 0 && scene.board.dimmed) {
        PagePixels reference = Artwork(scene.board.reference);
        PixelPoint origin{a.x + BoardCaptureRect.left, a.y + BoardCaptureRect.top};
        std::vector<PixelRect> allowed;
        for (int street : scene.board.highlighted)
            allowed.push_back(Shift(BoardStreetCells[street].bar, origin));
        for (const SceneRegion& region : scene.regions) {
            PixelRect placed = Shift(RegionTemplateRect(scene.anchor, region), shown.PageOrigin());
            allowed.push_back({placed.left, placed.top, placed.right - 1, placed.bottom - 1});
        }
        auto inAllowed = [&](int x, int y) {
            for (const PixelRect& r : allowed) {
                if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom)
                    return true;
            }
            return false;
        };
        int strays = 0;
        for (int y = 0; y < BoardHeight; ++y) {
            for (int x = 0; x < BoardWidth; ++x) {
                bool agrees = ColoursAgree(capture.ColourAt(origin.x + x, origin.y + y), reference.ColourAt(x, y),
                                           BoardDiffThreshold);
                strays += agrees && !inAllowed(origin.x + x, origin.y + y);
            }
        }
        EXPECT_EQ(strays, 0);
        for (int street : scene.board.highlighted) {
            const PixelRect& bar = BoardStreetCells[street].bar;
            int agreeing = 0;
            for (int y = bar.top; y <= bar.bottom; ++y) {
                for (int x = bar.left; x <= bar.right; ++x)
                    agreeing += ColoursAgree(capture.ColourAt(origin.x + x, origin.y + y), reference.ColourAt(x, y),
                                     BoardDiffThreshold);
            }
            EXPECT_EQ(agreeing, (bar.right - bar.left + 1) * (bar.bottom - bar.top + 1)) << "street " << street;
        }
    }

    // Panel cells white exactly for the owned streets; trade cards white when listed, green when marked.
    auto whiteAt = [&](PixelPoint probe) {
        PixelRect square{probe.x - CellProbeHalfSize, probe.y - CellProbeHalfSize, probe.x + CellProbeHalfSize,
                         probe.y + CellProbeHalfSize};
        return CountNear(capture, square, CellWhite, 0) >= WhiteCellMinCount;
    };
    for (const ScenePanelRow& row : scene.panelRows) {
        for (int street = 0; street < BoardStreetCount; ++street) {
            bool owned = false;
            for (int s : row.owned)
                owned = owned || s == street;
            PixelPoint probe{a.x + PanelProbeOffsets[street].x,
                             a.y + PanelProbeOffsets[street].y + PanelRows[row.player - 1].offset};
            EXPECT_EQ(whiteAt(probe), owned) << "player " << row.player << " street " << street;
        }
    }
    for (int side = TradeLeft; side <= TradeRight; ++side) {
        for (const TradeCard& card : scene.trade[side].cards) {
            PixelPoint probe{a.x + TradeProbeOffsets[card.street].x + (side == TradeRight ? TradeColumnStep : 0),
                             a.y + TradeProbeOffsets[card.street].y};
            EXPECT_EQ(whiteAt(probe), !card.marked) << "card " << card.street;
            EXPECT_EQ(ColoursAgree(capture.ColourAt(probe.x, probe.y), MarkedCardColour, MarkedCardTolerance),
                      card.marked)
                << "card " << card.street;
        }
    }
}

TEST(GamePageOnScreen, ShowsEachScenesElementsWhereTheReaderLooks)
{
    const char* const scenes[] = {"players-three", "turn",   "auction-raised", "trade-marked", "trade-answer",
                                  "jail",          "select", "select-empty",   "game-over",    "game-over-dark"};
    for (const char* name : scenes) {
        SCOPED_TRACE(name);
        const Scene* scene = ShippedScene(name);
        ASSERT_NE(scene, nullptr);
        ShownPage shown;
        ASSERT_TRUE(shown.Show({"--scenario", ScenarioPath, "--scene", name, "--pos", "30,30"}, *scene))
            << shown.Process().Error();
        ExpectSceneOnScreen(shown, *scene);
    }
}

// A click's page point on the screen of a started page.
POINT ScreenPoint(ShownPage& shown, PixelPoint page)
{
    RECT frame = shown.Process().FrameRect();
    return POINT{frame.left + shown.PageOrigin().x + page.x, frame.top + shown.PageOrigin().y + page.y};
}

PixelPoint Centre(PixelRect r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(GamePageInput, ClicksAreLoggedWithTheirTargetAndFollowTheScenario)
{
    struct Case {
        const char* scene;
        PixelPoint (*point)(const Scene&); // page point
        const char* on;
        const char* next; // nullptr: an unknown click
        bool shown = true; // whether the scene shows what the click is on
    };
    const Case cases[] = {
        {"players-two", [](const Scene& s) { return Centre(RegionRectAt(RegionPlay, s.anchor.x, s.anchor.y)); },
         "region 21", "turn"},
        {"trade", [](const Scene& s) { return Centre(TradeCardRect(s.anchor, TradeRight, 5)); }, "street 5",
         "trade-marked"},
        {"select",
         [](const Scene& s) {
             PixelRect bar = BoardStreetPlace(1);
             return PixelPoint{s.anchor.x + BoardCaptureRect.left + bar.left + 10,
                               s.anchor.y + BoardCaptureRect.top + bar.top + 3};
         },
         "boardmark 1", "select-chosen"},
        {"trade-partner",
         [](const Scene& s) {
             return PixelPoint{s.anchor.x + PlayerClickOffsets[0].x + 2, s.anchor.y + PlayerClickOffsets[0].y - 3};
         },
         "player 2", "trade"},
        {"turn", [](const Scene& s) { return Centre(RegionRectAt(RegionNewGame, s.anchor.x, s.anchor.y)); },
         "region 43", nullptr, false},
        {"turn",
         [](const Scene&) {
             return PixelPoint{840, 590};
         },
         "nothing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const Scene* scene = ShippedScene(c.scene);
        ASSERT_NE(scene, nullptr);
        ShownPage shown;
        ASSERT_TRUE(shown.Show({"--scenario", ScenarioPath, "--scene", c.scene, "--pos", "40,25"}, *scene))
            << shown.Process().Error();
        PixelPoint page = c.point(*scene);
        POINT screen = ScreenPoint(shown, page);
        RECT frame = shown.Process().FrameRect();
        size_t before = shown.Process().LogLines().size();
        ClickScreenPoint(screen);

        std::string where = "page (" + std::to_string(page.x) + "," + std::to_string(page.y) + ") window (" +
                            std::to_string(screen.x - frame.left) + "," + std::to_string(screen.y - frame.top) +
                            ") screen (" + std::to_string(screen.x) + "," + std::to_string(screen.y) + ") on " + c.on;
        EXPECT_TRUE(shown.Process().WaitForLogLine("press left " + where, before));
        EXPECT_TRUE(shown.Process().WaitForLogLine("release left " + where, before));
        const std::vector<std::string> lines = shown.Process().LogLines();
        for (size_t i = before; i < lines.size(); ++i) {
            if (lines[i].find(where) != std::string::npos) {
                EXPECT_EQ(lines[i].find(" not shown") != std::string::npos, !c.shown) << lines[i];
            }
        }
        if (c.next) {
            EXPECT_TRUE(shown.Process().WaitForLogLine(
                std::string("scene ") + c.scene + " -> " + c.next + " by click on " + c.on, before));
        } else {
            EXPECT_TRUE(shown.Process().WaitForLogLine(std::string("unknown click on ") + c.on + " in scene " + c.scene,
                                                       before));
            for (const std::string& line : shown.Process().LogLines())
                EXPECT_NE(line.rfind("scene " + std::string(c.scene) + " ->", 0), 0u) << line;
        }
    }
}

TEST(GamePageInput, CtrlZeroIsLogged)
{
    const Scene* scene = ShippedScene("start");
    ASSERT_NE(scene, nullptr);
    ShownPage shown;
    ASSERT_TRUE(shown.Show({"--scenario", ScenarioPath}, *scene)) << shown.Process().Error();
    size_t before = shown.Process().LogLines().size();
    SendCtrlZero();
    EXPECT_TRUE(shown.Process().WaitForLogLine("key ctrl+0", before));
}

TEST(GamePageInput, ResizeFromOutsideResizesThePage)
{
    const Scene* scene = ShippedScene("start");
    ASSERT_NE(scene, nullptr);
    ShownPage shown;
    ASSERT_TRUE(shown.Show({"--scenario", ScenarioPath}, *scene)) << shown.Process().Error();
    HWND frame = shown.Process().Frame();
    HWND page = shown.Process().FindChild(ChromePageClass);
    RECT before = shown.Process().FrameRect();
    SetWindowPos(frame, nullptr, 0, 0, before.right - before.left + 52, before.bottom - before.top + 50,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    EXPECT_TRUE(shown.Process().WaitForLogLine("page 900x650"));
    RECT pageRect = shown.Process().ChildRect(page);
    EXPECT_EQ(pageRect.right - pageRect.left, 900);
    EXPECT_EQ(pageRect.bottom - pageRect.top, 650);
}

TEST(GamePageInput, TimedChangeMovesOn)
{
    const Scene* scene = ShippedScene("jail-roll");
    ASSERT_NE(scene, nullptr);
    ShownPage shown;
    ASSERT_TRUE(shown.Show({"--scenario", ScenarioPath, "--scene", "jail-roll"}, *scene)) << shown.Process().Error();
    EXPECT_TRUE(shown.Process().WaitForLogLine("scene jail-roll -> turn-three by timer after 1000 ms"));
}

TEST(GamePageWindows, EveryKindHasItsClassesAndTheAskedPageSize)
{
    struct Case {
        const char* kind;
        const char* frameClass;
        const char* pageClass;
        const char* size;
        int width;
        int height;
    };
    const Case cases[] = {
        {"chrome", ChromeClass, ChromePageClass, "848x600", 848, 600},
        {"chrome", ChromeClass, ChromePageClass, "900x600", 900, 600},
        {"chrome", ChromeClass, ChromePageClass, "848x550", 848, 550},
        {"firefox", FirefoxClass, "MozillaContentWindowClass", "848x600", 848, 600},
        {"ie", InternetExplorerClass, "Internet Explorer_Server", "848x600", 848, 600},
        {"edge", EdgeFrameClass, EdgePageClass, "860x640", 860, 640},
        {"none", "GamePageFrame", "GamePageView", "848x600", 848, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.size);
        GamePageProcess page;
        ASSERT_TRUE(page.Start({"--kind", c.kind, "--page-size", c.size})) << page.Error();
        char name[256] = {};
        GetClassNameA(page.Frame(), name, sizeof(name));
        EXPECT_STREQ(name, c.frameClass);
        HWND pageWindow = page.FindChild(c.pageClass);
        ASSERT_NE(pageWindow, nullptr);
        RECT rect = page.ChildRect(pageWindow);
        EXPECT_EQ(rect.right - rect.left, c.width);
        EXPECT_EQ(rect.bottom - rect.top, c.height);
        if (std::string(c.kind) == "edge") {
            HWND host = page.FindChild("ApplicationFrameInputSinkWindow");
            ASSERT_NE(host, nullptr);
            char title[256] = {};
            GetWindowTextA(host, title, sizeof(title));
            EXPECT_STREQ(title, EdgeChildTitle);
            EXPECT_EQ(GetParent(pageWindow), host);
        }
    }
}

} // namespace

#include "tests/e2e/PageUnderReader_win.h"

#include <fstream>

#include "screen/LocationFacts.h"
#include "tests/gamepage/BmpFile.h"
#include "tests/gamepage/PictureMatch.h"
#include "tests/gamepage/Scenario.h"

namespace {

constexpr int PaintPolls = 100;
constexpr DWORD PaintPollMs = 100;

} // namespace

std::string WriteScenario(const std::string& name, const std::string& text)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string path =
        std::string(temp) + "reader-" + std::to_string(GetCurrentProcessId()) + "-" + name + ".txt";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

PageGeometry MeasurePage(const std::string& kind)
{
    PageGeometry geometry;
    GamePageProcess page;
    if (!page.Start({"--kind", kind}))
        return geometry;
    const RECT frame = page.FrameRect();
    HWND child = nullptr;
    for (const char* pageClass :
         {ChromePageClass, EdgePageClass, "MozillaContentWindowClass", "Internet Explorer_Server", "GamePageView"}) {
        if (!child)
            child = page.FindChild(pageClass);
    }
    const RECT pageRect = page.ChildRect(child);
    geometry.pageOrigin = {pageRect.left - frame.left, pageRect.top - frame.top};
    geometry.windowWidth = frame.right - frame.left;
    geometry.windowHeight = frame.bottom - frame.top;
    return geometry;
}

bool StartPainted(GamePageProcess& page, const std::vector<std::string>& args, int locationMark, PixelPoint anchor,
                  const char* pageClass)
{
    if (!page.Start(args))
        return false;
    SetForegroundWindow(page.Frame());
    PagePixels mark;
    ReadBmpFile(WindowsPath(std::string(GAMEPAGE_ARTWORK_DIR) + "/" + std::to_string(locationMark) + ".bmp"), mark);
    const RECT pageRect = page.ChildRect(page.FindChild(pageClass));
    const PixelPoint centre = LocationMarkCentre(anchor, locationMark);
    const PixelRect at{centre.x - mark.width / 2, centre.y - mark.height / 2,
                       centre.x - mark.width / 2 + mark.width - 1, centre.y - mark.height / 2 + mark.height - 1};
    for (int poll = 0; poll < PaintPolls; ++poll) {
        PagePixels shown;
        if (CaptureScreenRect(pageRect, shown) && FindPicture(shown, mark, at, 0).x >= 0)
            return true;
        Sleep(PaintPollMs);
    }
    return false;
}

std::string MarkScene(const std::string& name, PixelPoint anchor, int mark)
{
    const std::string scene =
        "scene " + name + "\n  anchor " + std::to_string(anchor.x) + " " + std::to_string(anchor.y) + "\n";
    return IsFallbackMark(mark) ? scene + "  mark " + std::to_string(mark) + "\n" : scene;
}

int CountLogLines(const GamePageProcess& page, const std::string& text, size_t after)
{
    const std::vector<std::string> lines = page.LogLines();
    int count = 0;
    for (size_t i = after; i < lines.size(); ++i)
        count += lines[i].find(text) != std::string::npos;
    return count;
}

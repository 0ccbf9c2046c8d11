// GamePage.exe: a window that stands where the browser with the game stands. It poses as one of
// several browser kinds, shows the scenes of a scenario file in its page child, logs every
// press, release, Ctrl+0, scene change and size change, follows the scenario's clicks and timed
// changes, moves, resizes or minimises its own window at the scenes its command line names, and
// on request closes itself at a chosen moment.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gamepage/ClickTargets.h"
#include "tests/gamepage/GameLog.h"
#include "tests/gamepage/GamePageOptions.h"
#include "tests/gamepage/PagePainter_win.h"
#include "tests/gamepage/Scenario.h"
#include "tests/gamepage/SceneLayout.h"

namespace
{

constexpr int BarHeight = 40;
constexpr UINT_PTR TimedChangeTimer = 1;
constexpr UINT_PTR CloseTimer = 2;
constexpr int ExitBadArguments = 2;
constexpr int ExitBadScenario = 3;
constexpr int ExitNoWindow = 4;

const char* const BarClass = "GamePageBar";
const char* const FrameTitle = "Brelloc - Yarvix";

constexpr DWORD FrameStyle = WS_OVERLAPPEDWINDOW;

// The window is sized so that its page has the asked size: client = bar above page.
SIZE FrameSizeForPage(int pageWidth, int pageHeight)
{
    RECT outer{0, 0, pageWidth, pageHeight + BarHeight};
    AdjustWindowRectEx(&outer, FrameStyle, FALSE, 0);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

std::string FormatPoint(POINT p)
{
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

class GamePage
{
public:
    GamePage(const GamePageOptions& options, Scenario scenario)
        : m_options(options), m_scenario(std::move(scenario)), m_windowChangeDone(options.windowChanges.size(), false)
    {
    }

    bool Create(HINSTANCE instance);
    void Start(const std::string& sceneName, GameLog& log);

    LRESULT FrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT BarMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void LayOutChildren(HWND parent, int width, int height);
    void LogSize();
    bool IsCtrlZero(WPARAM key) const { return key == '0' && (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
    void MouseEvent(const char* what, const char* button, LPARAM lParam, bool released);
    void ShowScene(const Scene& scene, const std::string& cause);
    void ChangeWindowAt(const Scene& scene);
    std::string ButtonName(UINT message) const;
    void CloseBy(const std::string& cause);
    void CtrlZeroReceived();

    GamePageOptions m_options;
    Scenario m_scenario;
    GameLog* m_log = nullptr;
    const Scene* m_scene = nullptr;
    std::unique_ptr<PagePainter> m_painter;
    HWND m_frame = nullptr;
    HWND m_host = nullptr;
    HWND m_bar = nullptr;
    HWND m_page = nullptr;
    SIZE m_lastFrameSize{0, 0};
    SIZE m_lastPageSize{0, 0};
    int m_presses = 0;
    std::vector<bool> m_windowChangeDone;
};

GamePage* g_gamePage = nullptr;

LRESULT CALLBACK FrameProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return g_gamePage->FrameMessage(w, m, wp, lp);
}
LRESULT CALLBACK HostProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return g_gamePage->HostMessage(w, m, wp, lp);
}
LRESULT CALLBACK PageProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return g_gamePage->PageMessage(w, m, wp, lp);
}
LRESULT CALLBACK BarProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    return g_gamePage->BarMessage(w, m, wp, lp);
}

bool RegisterClassNamed(HINSTANCE instance, const char* name, WNDPROC proc, HBRUSH background)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    return RegisterClassExA(&wc) != 0;
}

bool GamePage::Create(HINSTANCE instance)
{
    const BrowserKind& kind = *m_options.kind;
    if (!RegisterClassNamed(instance, kind.frameClass, FrameProc, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)) ||
        !RegisterClassNamed(instance, kind.pageClass, PageProc, nullptr) ||
        !RegisterClassNamed(instance, BarClass, BarProc, nullptr))
        return false;
    if (kind.hostClass && !RegisterClassNamed(instance, kind.hostClass, HostProc, nullptr))
        return false;

    m_painter = std::make_unique<PagePainter>(instance);

    const SIZE outer = FrameSizeForPage(m_options.pageWidth, m_options.pageHeight);
    m_frame = CreateWindowExA(0, kind.frameClass, FrameTitle, FrameStyle, m_options.windowX, m_options.windowY,
                              outer.cx, outer.cy, nullptr, nullptr, instance, nullptr);
    if (!m_frame)
        return false;
    HWND pageParent = m_frame;
    if (kind.hostClass) {
        m_host = CreateWindowExA(0, kind.hostClass, kind.hostTitle, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 10,
                                 10, m_frame, nullptr, instance, nullptr);
        if (!m_host)
            return false;
        pageParent = m_host;
    }
    m_bar =
        CreateWindowExA(0, BarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, pageParent, nullptr, instance, nullptr);
    m_page = CreateWindowExA(0, kind.pageClass, "Brelloc", WS_CHILD | WS_VISIBLE, 0, BarHeight, 10, 10, pageParent,
                             nullptr, instance, nullptr);
    if (!m_bar || !m_page)
        return false;
    RECT client;
    GetClientRect(m_frame, &client);
    if (m_host)
        MoveWindow(m_host, 0, 0, client.right, client.bottom, TRUE);
    else
        LayOutChildren(m_frame, client.right, client.bottom);
    return true;
}

void GamePage::Start(const std::string& sceneName, GameLog& log)
{
    m_log = &log;
    const Scene* scene = m_scenario.Find(sceneName);
    ShowWindow(m_frame, SW_SHOW);
    UpdateWindow(m_frame);
    SetForegroundWindow(m_frame);
    SetFocus(m_page);
    RECT frame;
    GetWindowRect(m_frame, &frame);
    m_log->Line("ready kind " + std::string(m_options.kind->name) + " window at (" + std::to_string(frame.left) + "," +
                std::to_string(frame.top) + ")");
    LogSize();
    ShowScene(*scene, "start");
    if (m_options.close.kind == CloseMoment::After)
        SetTimer(m_frame, CloseTimer, static_cast<UINT>(m_options.close.count), nullptr);
}

void GamePage::CloseBy(const std::string& cause)
{
    m_log->Line("closing by " + cause);
    DestroyWindow(m_frame);
}

void GamePage::CtrlZeroReceived()
{
    if (!m_log)
        return;
    m_log->Line("key ctrl+0");
    if (m_options.close.kind == CloseMoment::CtrlZero)
        CloseBy("ctrl+0");
}

void GamePage::LayOutChildren(HWND parent, int width, int height)
{
    if (parent != (m_host ? m_host : m_frame))
        return;
    MoveWindow(m_bar, 0, 0, width, BarHeight, TRUE);
    MoveWindow(m_page, 0, BarHeight, width, height > BarHeight ? height - BarHeight : 0, TRUE);
}

void GamePage::LogSize()
{
    if (!m_log)
        return;
    RECT frame;
    RECT page;
    GetWindowRect(m_frame, &frame);
    GetWindowRect(m_page, &page);
    SIZE frameSize{frame.right - frame.left, frame.bottom - frame.top};
    SIZE pageSize{page.right - page.left, page.bottom - page.top};
    if (frameSize.cx == m_lastFrameSize.cx && frameSize.cy == m_lastFrameSize.cy && pageSize.cx == m_lastPageSize.cx &&
        pageSize.cy == m_lastPageSize.cy)
        return;
    m_lastFrameSize = frameSize;
    m_lastPageSize = pageSize;
    m_log->Line("size window " + std::to_string(frameSize.cx) + "x" + std::to_string(frameSize.cy) + " page " +
                std::to_string(pageSize.cx) + "x" + std::to_string(pageSize.cy));
}

void GamePage::ShowScene(const Scene& scene, const std::string& cause)
{
    KillTimer(m_page, TimedChangeTimer);
    std::string from = m_scene ? m_scene->name : "-";
    m_scene = &scene;
    m_log->Line("scene " + from + " -> " + scene.name + " by " + cause);
    if (scene.timedDelayMs > 0)
        SetTimer(m_page, TimedChangeTimer, static_cast<UINT>(scene.timedDelayMs), nullptr);
    InvalidateRect(m_page, nullptr, FALSE);
    ChangeWindowAt(scene);
}

// Each change is made the first time its scene comes up, after the scene is shown and logged.
void GamePage::ChangeWindowAt(const Scene& scene)
{
    for (size_t i = 0; i < m_options.windowChanges.size(); ++i) {
        const SceneWindowChange& change = m_options.windowChanges[i];
        if (m_windowChangeDone[i] || change.scene != scene.name)
            continue;
        m_windowChangeDone[i] = true;
        const UINT keep = SWP_NOZORDER | SWP_NOACTIVATE;
        switch (change.kind) {
        case SceneWindowChange::Kind::Move:
            SetWindowPos(m_frame, nullptr, change.x, change.y, 0, 0, keep | SWP_NOSIZE);
            m_log->Line("window moved to " + FormatPoint({change.x, change.y}));
            break;
        case SceneWindowChange::Kind::Size: {
            const SIZE outer = FrameSizeForPage(change.x, change.y);
            SetWindowPos(m_frame, nullptr, 0, 0, outer.cx, outer.cy, keep | SWP_NOMOVE);
            break;
        }
        case SceneWindowChange::Kind::Minimize:
            ShowWindow(m_frame, SW_MINIMIZE);
            m_log->Line("window minimized");
            break;
        }
    }
}

std::string GamePage::ButtonName(UINT message) const
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return "left";
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return "right";
    default:
        return "middle";
    }
}

void GamePage::MouseEvent(const char* what, const char* button, LPARAM lParam, bool released)
{
    POINT page{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    POINT screen = page;
    ClientToScreen(m_page, &screen);
    RECT frame;
    GetWindowRect(m_frame, &frame);
    POINT window{screen.x - frame.left, screen.y - frame.top};

    std::vector<ClickTarget> targets = ClickTargetsAt(*m_scene, PixelPoint{page.x, page.y});
    const ClickTarget* chosen = targets.empty() ? nullptr : &targets.front();
    const std::string* next = nullptr;
    for (const ClickTarget& target : targets) {
        if ((next = m_scene->TransitionFor(target)) != nullptr) {
            chosen = &target;
            break;
        }
    }
    std::string on = chosen ? DescribeClickTarget(*chosen) : "nothing";
    // Tagged at the end so that readers of the older line keep working.
    const char* hidden = chosen && !SceneShowsTarget(*m_scene, *chosen) ? " not shown" : "";
    m_log->Line(std::string(what) + " " + button + " page " + FormatPoint(page) + " window " + FormatPoint(window) +
                " screen " + FormatPoint(screen) + " on " + on + hidden);
    // Closed between the press and its release, as a user closing the tab mid-click would.
    if (!released && m_options.close.kind == CloseMoment::Press && ++m_presses == m_options.close.count) {
        CloseBy("press " + std::to_string(m_presses));
        return;
    }
    if (!released || std::string(button) != "left")
        return;
    if (!next) {
        m_log->Line("unknown click on " + on + " in scene " + m_scene->name);
        return;
    }
    ShowScene(*m_scenario.Find(*next), "click on " + on);
}

LRESULT GamePage::FrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (m_host)
            MoveWindow(m_host, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        else
            LayOutChildren(window, LOWORD(lParam), HIWORD(lParam));
        LogSize();
        return 0;
    case WM_SETFOCUS:
        if (m_page)
            SetFocus(m_page);
        return 0;
    case WM_KEYDOWN:
        if (IsCtrlZero(wParam))
            CtrlZeroReceived();
        return 0;
    case WM_TIMER:
        if (wParam == CloseTimer)
            CloseBy("timer after " + std::to_string(m_options.close.count) + " ms");
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT GamePage::HostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE) {
        LayOutChildren(window, LOWORD(lParam), HIWORD(lParam));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT GamePage::PageMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        if (m_scene)
            m_painter->Paint(dc, client.right, client.bottom, LayOutScene(*m_scene, client.right, client.bottom));
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetFocus(window);
        if (m_scene)
            MouseEvent("press", ButtonName(message).c_str(), lParam, false);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (m_scene)
            MouseEvent("release", ButtonName(message).c_str(), lParam, true);
        return 0;
    case WM_KEYDOWN:
        if (IsCtrlZero(wParam))
            CtrlZeroReceived();
        return 0;
    case WM_TIMER:
        if (wParam == TimedChangeTimer && m_scene && m_scene->timedDelayMs > 0) {
            ShowScene(*m_scenario.Find(m_scene->timedScene),
                      "timer after " + std::to_string(m_scene->timedDelayMs) + " ms");
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT GamePage::BarMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        m_painter->PaintBar(dc, client.right, client.bottom);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcA(window, message, wParam, lParam);
}

bool ReadWholeFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

// A scenario of one scene that only carries the location marks.
Scenario BlankScenario()
{
    Scenario scenario;
    Scene scene;
    scene.name = "blank";
    scenario.scenes.push_back(scene);
    scenario.firstScene = scene.name;
    return scenario;
}

int Fail(GameLog& log, int code, const std::string& message)
{
    std::fprintf(stderr, "GamePage: %s\n", message.c_str());
    std::fflush(stderr);
    log.Line("error " + message);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    GameLog log;
    GamePageOptionsResult parsed = ParseGamePageOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        std::fprintf(stderr, "GamePage: %s\n%s\n", parsed.message.c_str(), GamePageUsage);
        return ExitBadArguments;
    }
    const GamePageOptions& options = parsed.options;
    if (!log.Open(options.logPath))
        return Fail(log, ExitBadArguments, "cannot write the log file \"" + options.logPath + "\"");

    Scenario scenario = BlankScenario();
    if (!options.scenarioPath.empty()) {
        std::string text;
        if (!ReadWholeFile(options.scenarioPath, text))
            return Fail(log, ExitBadScenario, "cannot read the scenario \"" + options.scenarioPath + "\"");
        ScenarioParseResult result = ParseScenario(text);
        if (result.ok)
            result.message = CheckScenarioLayout(result.scenario);
        if (!result.ok || !result.message.empty()) {
            std::string where = options.scenarioPath + (result.line > 0 ? ":" + std::to_string(result.line) : "");
            return Fail(log, ExitBadScenario, where + ": " + result.message);
        }
        scenario = std::move(result.scenario);
    }
    std::string first = options.startScene.empty() ? scenario.firstScene : options.startScene;
    if (!scenario.Find(first))
        return Fail(log, ExitBadArguments, "no scene \"" + first + "\" in the scenario");

    GamePage page(options, std::move(scenario));
    g_gamePage = &page;
    if (!page.Create(GetModuleHandleA(nullptr)))
        return Fail(log, ExitNoWindow, "cannot create the window");
    page.Start(first, log);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    g_gamePage = nullptr;
    log.Line("closed");
    return 0;
}

#include "tests/e2e/ClickAudit_win.h"

#include <algorithm>
#include <cstdio>

#include "tests/e2e/GamePageProcess_win.h"

namespace {

// The hook procedure has no context argument; it runs on the witness's own thread only.
thread_local ClickWitness* t_witness = nullptr;

constexpr DWORD HookPatienceMs = 5000;

bool Inside(const RECT& rect, POINT p)
{
    return p.x >= rect.left && p.y >= rect.top && p.x < rect.right && p.y < rect.bottom;
}

std::string FormatRect(const RECT& r)
{
    char text[96];
    std::snprintf(text, sizeof(text), "(%ld,%ld)-(%ld,%ld)", static_cast<long>(r.left), static_cast<long>(r.top),
                  static_cast<long>(r.right), static_cast<long>(r.bottom));
    return text;
}

std::string FormatPoint(POINT p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

bool IsClickLine(const std::string& line) { return line.rfind("press ", 0) == 0 || line.rfind("release ", 0) == 0; }

// The "screen (x,y)" of a page's click line.
bool ScreenPointOfLine(const std::string& line, POINT& point)
{
    const size_t at = line.find(" screen (");
    long x = 0;
    long y = 0;
    if (at == std::string::npos || std::sscanf(line.c_str() + at, " screen (%ld,%ld)", &x, &y) != 2)
        return false;
    point = {x, y};
    return true;
}

} // namespace

std::string DescribeWitnessedClick(const WitnessedClick& click)
{
    return std::string(click.press ? "press " : "release ") + (click.secondary ? "right" : "left") + " at " +
           FormatPoint(click.screen) + " time " + std::to_string(click.time) + " page window " +
           (click.pageShown ? FormatRect(click.pageWindow) + " client " + FormatRect(click.pageClient) : "not shown") +
           " screen " + FormatRect(click.screenRect);
}

ClickWitness::ClickWitness(HWND pageWindow) : m_page(pageWindow)
{
    m_thread = std::thread([this] { Run(); });
    // The hook is set on the thread itself; the test's clicks must not start before it is.
    for (DWORD waited = 0; waited < HookPatienceMs && !m_started.load(std::memory_order_acquire); waited += 10)
        Sleep(10);
}

ClickWitness::~ClickWitness()
{
    while (!m_started.load(std::memory_order_acquire))
        Sleep(10);
    PostThreadMessageA(m_threadId.load(std::memory_order_acquire), WM_QUIT, 0, 0);
    m_thread.join();
}

void ClickWitness::Run()
{
    t_witness = this;
    MSG message;
    // The thread's queue exists before anyone may post WM_QUIT to it.
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    m_threadId.store(GetCurrentThreadId(), std::memory_order_release);
    HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, HookProc, GetModuleHandleA(nullptr), 0);
    m_watching.store(hook != nullptr, std::memory_order_release);
    m_started.store(true, std::memory_order_release);
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    if (hook)
        UnhookWindowsHookEx(hook);
    m_watching.store(false, std::memory_order_release);
}

LRESULT CALLBACK ClickWitness::HookProc(int code, WPARAM message, LPARAM data)
{
    if (code == HC_ACTION && t_witness)
        t_witness->Record(message, *reinterpret_cast<const MSLLHOOKSTRUCT*>(data));
    return CallNextHookEx(nullptr, code, message, data);
}

void ClickWitness::Record(WPARAM message, const MSLLHOOKSTRUCT& event)
{
    WitnessedClick click;
    switch (message) {
    case WM_LBUTTONDOWN:
        break;
    case WM_LBUTTONUP:
        click.press = false;
        break;
    case WM_RBUTTONDOWN:
        click.secondary = true;
        break;
    case WM_RBUTTONUP:
        click.press = false;
        click.secondary = true;
        break;
    default:
        return;
    }
    click.screen = event.pt;
    click.time = event.time;
    const HWND page = m_page.load(std::memory_order_acquire);
    click.page = page;
    click.pageShown = page && IsWindow(page) && IsWindowVisible(page) && !IsIconic(page);
    if (click.pageShown) {
        GetWindowRect(page, &click.pageWindow);
        GetClientRect(page, &click.pageClient);
        MapWindowPoints(page, nullptr, reinterpret_cast<POINT*>(&click.pageClient), 2);
    }
    click.screenRect = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN), 0, 0};
    click.screenRect.right = click.screenRect.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    click.screenRect.bottom = click.screenRect.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    std::lock_guard<std::mutex> guard(m_lock);
    m_clicks.push_back(click);
}

std::vector<WitnessedClick> ClickWitness::Clicks() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_clicks;
}

std::vector<WitnessedClick> ClickWitness::Presses() const
{
    std::vector<WitnessedClick> presses;
    for (const WitnessedClick& click : Clicks()) {
        if (click.press)
            presses.push_back(click);
    }
    return presses;
}

namespace {

// One audit of the page's log as it stands; `unreceived` tells that it failed only on a click the
// page had not logged (yet).
::testing::AssertionResult AuditOnce(const ClickWitness& witness, const GamePageProcess& page, size_t firstLogLine,
                                     bool& unreceived)
{
    unreceived = false;
    std::vector<std::string> lines = page.LogLines();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(firstLogLine, lines.size())));
    std::vector<bool> matched(lines.size(), false);
    for (const WitnessedClick& click : witness.Clicks()) {
        const char* fault = nullptr;
        if (!Inside(click.screenRect, click.screen))
            fault = "outside the screen";
        else if (!click.pageShown)
            fault = "while the page was not shown";
        else if (!Inside(click.pageWindow, click.screen))
            fault = "outside the page's window";
        else if (!Inside(click.pageClient, click.screen))
            fault = "outside the page's client area";
        if (fault)
            return ::testing::AssertionFailure() << DescribeWitnessedClick(click) << ": " << fault;
        if (click.page != page.Frame())
            continue;
        // The page logs each click it receives with its screen point; one it did not log fell on
        // something else of its window.
        const std::string kind =
            std::string(click.press ? "press " : "release ") + (click.secondary ? "right" : "left");
        bool received = false;
        for (size_t i = 0; i < lines.size() && !received; ++i) {
            POINT logged{};
            received = !matched[i] && lines[i].rfind(kind, 0) == 0 && ScreenPointOfLine(lines[i], logged) &&
                       logged.x == click.screen.x && logged.y == click.screen.y;
            matched[i] = received;
        }
        if (!received) {
            unreceived = true;
            return ::testing::AssertionFailure()
                   << DescribeWitnessedClick(click) << ": not received by the page's game";
        }
    }
    for (const std::string& line : lines) {
        if (!IsClickLine(line))
            continue;
        if (line.find(" on nothing") != std::string::npos)
            return ::testing::AssertionFailure() << "the page logged a click on nothing: " << line;
        if (line.find(" not shown") != std::string::npos)
            return ::testing::AssertionFailure() << "the page logged a click on what its scene does not show: " << line;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult EveryClickOnAShownTarget(const ClickWitness& witness, const GamePageProcess& page,
                                                    size_t firstLogLine)
{
    if (!witness.Watching())
        return ::testing::AssertionFailure() << "the low-level mouse hook could not be set";
    // The hook sees a click before the page's window does: a click that came just now may not be in
    // the page's log yet.
    constexpr DWORD LogPatienceMs = 3000;
    constexpr DWORD LogPollMs = 50;
    bool unreceived = false;
    ::testing::AssertionResult audit = AuditOnce(witness, page, firstLogLine, unreceived);
    for (DWORD waited = 0; unreceived && waited < LogPatienceMs; waited += LogPollMs) {
        Sleep(LogPollMs);
        audit = AuditOnce(witness, page, firstLogLine, unreceived);
    }
    return audit;
}

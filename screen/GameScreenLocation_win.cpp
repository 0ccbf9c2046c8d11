// Finding the game: the browser window, the zoom reset, the page size and the anchor.
#include <windows.h>

#include <vector>

#include "screen/AnchorSearch.h"
#include "screen/BrowserRules.h"
#include "screen/GameScreen.h"
#include "screen/LocationFacts.h"
#include "screen/LocationState.h"
#include "toolkit/Capture_win.h"
#include "toolkit/Geometry_win.h"
#include "toolkit/Input_win.h"
#include "toolkit/MainWindow_win.h"
#include "toolkit/SnapshotPicture.h"
#include "toolkit/SnapshotPicture_win.h"
#include "toolkit/TemplateSearch.h"
#include "toolkit/WindowSearch_win.h"

namespace {

constexpr int ClassNameBufferSize = 100;
constexpr WORD ZeroKey = 0x30;

bool g_locateCalled = false;

int Width(const PixelRect& r) { return r.right - r.left; }

int Height(const PixelRect& r) { return r.bottom - r.top; }

bool IsUsableWindow(HWND window)
{
    return IsWindow(window) && IsWindowVisible(window) && !IsIconic(window) && window != GetDesktopWindow();
}

bool HasEdgeChild(HWND window) { return FindChildByTitle(window, EdgeChildTitle, false) != nullptr; }

bool QualifiesForZoomReset(HWND window)
{
    char className[ClassNameBufferSize] = {};
    GetClassNameA(window, className, ClassNameBufferSize);
    return ZoomResetClass(className) || (IsEdgeFrameClass(className) && HasEdgeChild(window));
}

bool QualifiesForPageResize(HWND window)
{
    char className[ClassNameBufferSize] = {};
    GetClassNameA(window, className, ClassNameBufferSize);
    return PageResizeClass(className) || (IsEdgeFrameClass(className) && HasEdgeChild(window));
}

void SendKey(WORD key, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

void SendCtrlZero()
{
    SendKey(VK_CONTROL, 0);
    SendKey(ZeroKey, 0);
    SendKey(ZeroKey, KEYEVENTF_KEYUP);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
}

// Brings the page of the two resized kinds to PageWidth and its known height.
void ResizePage(HWND window)
{
    if (!QualifiesForPageResize(window))
        return;
    HWND page = FindChildByClass(window, ChromePageClass, false);
    const bool chromePage = page != nullptr;
    if (!page)
        page = FindChildByClass(window, EdgePageClass, false);
    if (!page)
        return;
    RECT pageRect{};
    RECT windowRect{};
    GetWindowRect(page, &pageRect);
    GetWindowRect(window, &windowRect);
    const int target =
        chromePage ? ChromePageHeight : EdgePageTargetHeight(g_pageIconPoint.y, g_gameWindowRect.top, pageRect.top);
    const PageResize resize = DecidePageResize(ToPixelRect(windowRect), ToPixelRect(pageRect), target);
    if (resize.resize)
        SetWindowPos(window, nullptr, 0, 0, resize.width, resize.height, PageResizeFlags);
}

} // namespace

bool GameScreen::FindGameWindow()
{
    m_gameWindow = nullptr;
    if (IsUsableWindow(g_rememberedGameWindow)) {
        m_gameWindow = g_rememberedGameWindow;
        return true;
    }
    // A fresh list each call: a window destroyed since the last call must not stay first.
    std::vector<HWND> candidates;
    EnumCandidateWindows(candidates);
    const HWND desktop = GetDesktopWindow();
    for (HWND candidate : candidates) {
        if (candidate == g_hMainWnd || candidate == desktop)
            continue;
        m_gameWindow = candidate;
        if (m_anchorX == 0 && m_anchorY == 0) {
            // A remembered window that is gone would fail the next call against the window taken
            // now, and the game just located would be lost again: that call tests this window
            // under the anchor instead.
            g_rememberedGameWindow = nullptr;
            return true;
        }
        if (!g_rememberedGameWindow) {
            const POINT atAnchor = WindowPointToScreenPos(candidate, m_anchorX, m_anchorY);
            if (GetTopLevelWindow(WindowFromPoint(atAnchor)) == candidate)
                g_rememberedGameWindow = candidate;
        }
        if (g_rememberedGameWindow != candidate) {
            g_rememberedGameWindow = nullptr;
            m_gameWindow = nullptr;
            return false;
        }
        return true;
    }
    return false;
}

bool GameScreen::Locate()
{
    if (IsMouseButtonDown(0))
        return g_gameLocated;
    if (!FindGameWindow()) {
        g_gameLocated = false;
        m_anchorX = 0;
        m_anchorY = 0;
        return false;
    }

    RECT windowRect{};
    GetWindowRect(m_gameWindow, &windowRect);
    g_gameWindowRect = ToPixelRect(windowRect);
    if (Width(g_gameWindowRect) != Width(g_prevGameWindowRect) ||
        Height(g_gameWindowRect) != Height(g_prevGameWindowRect))
        g_gameLocated = false;
    g_prevGameWindowRect = g_gameWindowRect;

    if (!g_locateCalled) {
        g_locateCalled = true;
        g_zoomResetTick = GetTickCount();
    }
    if (m_gameWindow != g_lastGameWindow) {
        g_gameLocated = false;
        g_zoomResetPending = true;
        g_zoomResetTick = GetTickCount();
    }
    if (g_zoomResetPending && GetForegroundWindow() == m_gameWindow &&
        static_cast<uint32_t>(GetTickCount() - g_zoomResetTick) >= ZoomResetDelayMs) {
        g_zoomResetPending = false;
        if (QualifiesForZoomReset(m_gameWindow))
            SendCtrlZero();
    } else if (g_pageIconSeen && IsWindow(m_gameWindow)) {
        ResizePage(m_gameWindow);
    }

    g_lastGameWindow = m_gameWindow;
    g_anchorSector = NextAnchorSector(g_anchorSector, g_gameLocated);
    const PixelRect sector =
        AnchorSectorRect(g_anchorSector, Width(g_gameWindowRect), Height(g_gameWindowRect), g_anchorHit);

    RefreshScreenSnapshot(m_gameWindow, g_screenSnapshot);
    RefreshSnapshotPicture(g_screenSnapshot);

    PixelPoint anchor;
    if (!SearchAnchor(SnapshotPicture(), Width(g_gameWindowRect), sector, anchor)) {
        m_anchorX = 0;
        m_anchorY = 0;
        g_gameLocated = false;
        g_colorTolerance = DefaultColorTolerance;
        if (++g_anchorMissCount >= RememberedWindowMissLimit) {
            g_anchorMissCount = 0;
            g_rememberedGameWindow = nullptr;
        }
        return false;
    }
    g_anchorMissCount = 0;
    m_anchorX = anchor.x;
    m_anchorY = anchor.y;
    LayoutRegions();
    g_gameLocated = true;
    g_colorTolerance = DefaultColorTolerance;
    return true;
}

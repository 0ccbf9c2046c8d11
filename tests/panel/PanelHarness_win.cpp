#include "tests/panel/PanelHarness_win.h"

#include <gtest/gtest.h>

#include "framework/CGdiObject_win.h"
#include "framework/CWinApp_win.h"
#include "framework/GdiScope_win.h"
#include "tests/e2e/GamePageProcess_win.h"
#include "tests/gamepage/CanvasBitmapInfo_win.h"

namespace {
constexpr UINT WM_RUN_SCRIPT = WM_APP + 71;
} // namespace

BOOL ScriptedPanel::OnInitDialog()
{
    const BOOL result = CBaseTemplateDlg::OnInitDialog();
    KillTimer(IDT_MONITOR);
    KillTimer(IDT_SHOW_ELAPSED);
    PostMessage(WM_RUN_SCRIPT);
    return result;
}

bool ScriptedPanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_RUN_SCRIPT) {
        m_stage = static_cast<int>(wParam);
        m_script(*this);
        // A failed assertion returns from the script before it ends the panel.
        if (::testing::Test::HasFatalFailure())
            EndDialog(IDABORT);
        return true;
    }
    return CBaseTemplateDlg::OnMessage(message, wParam, lParam, result);
}

void ScriptedPanel::NextStage() { PostMessage(WM_RUN_SCRIPT, static_cast<WPARAM>(m_stage + 1)); }

void PumpFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    } while (GetTickCount() - start < ms);
}

bool PumpUntil(const std::function<bool()>& condition, DWORD limitMs)
{
    for (DWORD waited = 0; waited < limitMs; waited += 100) {
        if (condition())
            return true;
        PumpFor(100);
    }
    return condition();
}

void RepaintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(60);
}

PagePixels ClientPixels(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    PagePixels pixels;
    CaptureScreenRect(client, pixels);
    return pixels;
}

PagePixels ResourcePixels(UINT id)
{
    PagePixels pixels;
    CBitmap bitmap(static_cast<HBITMAP>(
        LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP description = {};
    if (!bitmap.GetBitmap(&description) || !pixels.Allocate(description.bmWidth, description.bmHeight))
        return pixels;
    ScopedMemoryDC memory(nullptr);
    BITMAPINFO info = CanvasBitmapInfo(pixels.width, pixels.height);
    GetDIBits(memory, bitmap, 0, pixels.height, pixels.bytes.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

int DifferingPixels(const PagePixels& shown, int x, int y, const PagePixels& expected, int sourceX, int sourceY,
                    int width, int height)
{
    if (width < 0)
        width = expected.width - sourceX;
    if (height < 0)
        height = expected.height - sourceY;
    int differing = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int sx = x + column;
            const int sy = y + row;
            if (sx < 0 || sy < 0 || sx >= shown.width || sy >= shown.height)
                continue;
            differing += shown.ColourAt(sx, sy) != expected.ColourAt(sourceX + column, sourceY + row);
        }
    }
    return differing;
}

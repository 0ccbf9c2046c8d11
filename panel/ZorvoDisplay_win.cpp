#include "panel/ZorvoDisplay_win.h"

#include "game/EnginePoint.h"
#include "panel/CBufferDC_win.h"
#include "panel/CSkinDialog_win.h"
#include "resources/resource.h"
#include "screen/CapturePictures_win.h"
#include "settings/OptionSet.h"

namespace {

PixelPoint ToPixelPoint(const POINT& point) { return {point.x, point.y}; }

} // namespace

ZorvoDisplay::ZorvoDisplay() : m_points(InitPositionTable())
{
    m_background.LoadBitmap(IDB_SKIN);
    m_marker.LoadBitmap(IDB_HINT_MARKER);
}

void ZorvoDisplay::SetState(CString state)
{
    m_state = state;
    if (m_hWnd)
        Invalidate(TRUE);
}

void ZorvoDisplay::SetHint(const ClickList& clicks)
{
    const PixelPoint hint = HintPointOf(clicks, m_points, g_captureRect, g_enginePoint.load(std::memory_order_acquire));
    m_hint = {hint.x, hint.y};
    NoteNewHint(hint);
    if (m_hWnd)
        Invalidate(TRUE);
}

void ZorvoDisplay::ClearHintPoints() { m_hint = {NoHintPoint.x, NoHintPoint.y}; }

bool ZorvoDisplay::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_ERASEBKGND:
        result = CSkinDialog::OnEraseBkgnd();
        return true;
    default:
        return CStatic::OnMessage(message, wParam, lParam, result);
    }
}

void ZorvoDisplay::OnPaint()
{
    CBufferDC dc(m_hWnd);
    RECT window;
    GetWindowRect(&window);
    CSkinDialog::PaintSkin(dc, m_background, window.right - window.left, window.bottom - window.top, DisplaySkinOrigin);
    if (m_state.IsEmpty())
        return;

    const DisplayPicture picture = ChooseDisplayPicture(m_state, ToPixelPoint(m_hint), m_points);
    if (picture.kind == DisplayPicture::Snapshot) {
        const PixelPoint at = m_points[picture.region];
        g_regionSnapshots[picture.region].Draw(&dc, at.x, at.y);
    } else if (picture.kind == DisplayPicture::Miniature) {
        const PixelPoint size = ThumbSize(g_captureRect);
        g_captureBitmap.StretchDraw(&dc, ThumbOrigin.x, ThumbOrigin.y, size.x, size.y);
    }

    PixelPoint hint = ToPixelPoint(m_hint);
    if (PaintHintMarker(hint, g_alwaysHint))
        m_marker.Draw(&dc, m_hint.x - MarkerOffset, m_hint.y - MarkerOffset);
    m_hint = {hint.x, hint.y};
}

#include "panel/CSkinDialog_win.h"

#include "framework/CDC_win.h"
#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "panel/PanelLayout.h"
#include "resources/resource.h"

namespace {

void FillBare(HDC dc, const PixelRect& part, COLORREF colour)
{
    if (part.right <= part.left || part.bottom <= part.top)
        return;
    const RECT rect = {part.left, part.top, part.right, part.bottom};
    CGdiObject brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

} // namespace

CSkinDialog::CSkinDialog(UINT templateId, UINT skinId, CWnd* parent) : CDialog(templateId, parent)
{
    m_skin.LoadBitmap(skinId);
}

CSkinDialog::~CSkinDialog() { delete m_font; }

void CSkinDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, {{IDC_AUTOPLAY, m_btnAutoPlay},
                           {IDC_PLAY_HINT, m_btnPlayHint},
                           {IDC_SHOW_HINT, m_btnShowHint},
                           {IDC_EXPAND, m_btnExpand}});
}

BOOL CSkinDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_expanded = 1;
    GetClientRect(&m_client);
    // The dialog's first size message came before the object was bound to it: lay the texts out
    // for the size it was made with.
    OnSize(m_client.bottom - m_client.top);
    m_btnAutoPlay.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED, IDB_AUTOPLAY_DISABLED);
    m_btnPlayHint.LoadBitmaps(IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED, IDB_PLAY_HINT_DISABLED);
    m_btnShowHint.LoadBitmaps(IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED, IDB_SHOW_HINT_DISABLED);
    m_btnExpand.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED, IDB_COLLAPSE_DISABLED);
    return TRUE;
}

BOOL CSkinDialog::SetSkinText(unsigned index, const char* text, BOOL redraw)
{
    if (index >= TextSlots)
        return FALSE;
    m_text[index] = text ? text : "";
    if (redraw && m_hWnd)
        InvalidateRect(&m_textRect[index], TRUE);
    return TRUE;
}

void CSkinDialog::SetTextFont(const char* faceName, int points, bool bold, bool italic)
{
    delete m_font;
    m_font = new CFont;
    // A fixed 96 per inch: the texts keep their pixel size in the skin's slots at any DPI.
    m_font->CreateFont(-MulDiv(points, 96, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, italic ? TRUE : FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, faceName);
}

void CSkinDialog::SetAutoPlayLook(bool playing)
{
    if (playing)
        m_btnAutoPlay.LoadBitmaps(IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED);
    else
        m_btnAutoPlay.LoadBitmaps(IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED, IDB_AUTOPLAY_DISABLED);
    m_btnShowHint.EnableWindow(!playing && m_expanded != 0);
    m_btnPlayHint.EnableWindow(!playing);
    UpdateWindow();
    Invalidate(TRUE);
}

void CSkinDialog::SetExpandedLook(bool expanded)
{
    if (expanded)
        m_btnExpand.LoadBitmaps(IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED, IDB_COLLAPSE_DISABLED);
    else
        m_btnExpand.LoadBitmaps(IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED, IDB_EXPAND_DISABLED);
    UpdateWindow();
    Invalidate(TRUE);
}

bool CSkinDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return true;
    case WM_ERASEBKGND:
        result = OnEraseBkgnd();
        return true;
    case WM_SIZE:
        Default();
        OnSize(HIWORD(lParam));
        return true;
    default:
        return CDialog::OnMessage(message, wParam, lParam, result);
    }
}

void CSkinDialog::OnPaint()
{
    CPaintDC dc(m_hWnd);
    GetClientRect(&m_client);
    PaintSkin(dc, m_skin, m_client.right - m_client.left, m_client.bottom - m_client.top,
              {0, m_expanded ? 0 : m_collapsedSkinY});
    if (!m_font)
        SetTextFont("Arial", 10, false, false);
    ScopedSelect font(dc, m_font->GetSafeHandle());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    for (int slot = 0; slot < TextSlots; ++slot) {
        RECT rect = m_textRect[slot];
        dc.DrawText(m_text[slot], &rect, DT_SINGLELINE);
    }
}

void CSkinDialog::PaintSkin(HDC dc, const CBitmap& skin, int width, int height, PixelPoint from)
{
    BITMAP size = {};
    skin.GetBitmap(&size);
    const SkinCover cover = SkinCoverOf(width, height, size.bmWidth, size.bmHeight, from);
    ScopedMemoryDC memory(dc);
    ScopedSelect selected(memory, skin.GetSafeHandle());
    COLORREF edge = RGB(0, 0, 0);
    if (skin.GetSafeHandle()) {
        BitBlt(dc, 0, 0, cover.skin.right, cover.skin.bottom, memory, from.x, from.y, SRCCOPY);
        edge = GetPixel(memory, size.bmWidth - 1, size.bmHeight - 1);
    }
    FillBare(dc, cover.right, edge);
    FillBare(dc, cover.below, edge);
}

void CSkinDialog::OnSize(int height)
{
    if (height < 1)
        return;
    GetClientRect(&m_client);
    const PixelPoint size{m_client.right - m_client.left, m_client.bottom - m_client.top};
    for (int slot = 0; slot < TextSlots; ++slot) {
        const PixelRect r = TextSlotRect(slot, size.x, size.y);
        m_textRect[slot] = {r.left, r.top, r.right, r.bottom};
    }
}

// CSkinDialog: a dialog whose whole client area is one skin bitmap painted 1:1, with four
// bitmap buttons on it, five text slots painted over it, and two looks: auto-play on or off,
// panel expanded or collapsed (the collapsed panel shows the skin from row m_collapsedSkinY).
#pragma once

#include "framework/CDialog_win.h"
#include "framework/CFont_win.h"
#include "framework/CString.h"
#include "framework/PixelGeometry.h"
#include "panel/CBitmapBtn_win.h"

class CSkinDialog : public CDialog {
public:
    static constexpr int TextSlots = 5;

    CSkinDialog(UINT templateId, UINT skinId, CWnd* parent);
    ~CSkinDialog() override;

    // Slot 0 status, 1 elapsed time, 2 games, 3 high score, 4 tokens. False for another index.
    BOOL SetSkinText(unsigned index, const char* text, BOOL redraw);
    void SetTextFont(const char* faceName, int points, bool bold, bool italic);
    virtual void SetAutoPlayLook(bool playing);
    virtual void SetExpandedLook(bool expanded);

    BOOL OnInitDialog() override;
    // WM_ERASEBKGND of the panel, its buttons and the hint display: nothing is erased, their
    // paint covers their whole area.
    static BOOL OnEraseBkgnd() { return FALSE; }
    // Copies the skin 1:1 from its point `from` to a width x height area from the context's
    // top-left corner. What lies past the skin's edge gets the skin's bottom-right colour: another
    // dialog font than the one the skin was drawn for makes the panel and its display larger than
    // the skin, and nothing is erased before a paint.
    static void PaintSkin(HDC dc, const CBitmap& skin, int width, int height, PixelPoint from);

    CBitmapBtn m_btnAutoPlay;
    CBitmapBtn m_btnPlayHint;
    CBitmapBtn m_btnShowHint;
    CBitmapBtn m_btnExpand;
    CFont* m_font = nullptr;
    CString m_text[TextSlots];
    RECT m_textRect[TextSlots] = {};
    CBitmap m_skin;
    RECT m_client = {0, 0, 0, 0};
    int m_expanded = 0;
    int m_collapsedSkinY = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnPaint();
    void OnSize(int height);
};

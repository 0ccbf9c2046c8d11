// CBitmapBtn: an owner-drawn push button that shows one of four face bitmaps (normal, hover,
// pressed, disabled) over its whole area and draws no text. It takes the mouse capture while
// the pointer is over it, to see the pointer leave, and shows the hand cursor.
#pragma once

#include "framework/CControls_win.h"
#include "framework/CGdiObject_win.h"

class CBitmapBtn : public CButton {
public:
    CBitmapBtn() = default;
    ~CBitmapBtn() override;

    // Replaces the four faces by resources; drops the hover look and the capture. The caller
    // repaints.
    void LoadBitmaps(UINT normal, UINT hover, UINT pressed, UINT disabled);
    // Loads the hand cursor once: the help program's cursor where it exists, else the system's.
    void SetDefaultCursor();

    int m_hover = 0;
    CBitmap m_bmpNormal;
    CBitmap m_bmpHover;
    CBitmap m_bmpPressed;
    CBitmap m_bmpDisabled;
    HCURSOR m_hCursor = nullptr;

protected:
    void PreSubclassWindow() override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnMouseMove(UINT flags, POINT point);
    void OnKillFocus();
    void OnCaptureChanged();
    BOOL OnSetCursor();
    // True when the hand cursor is the private copy of this button (destroyed with it).
    bool m_ownsCursor = false;
};

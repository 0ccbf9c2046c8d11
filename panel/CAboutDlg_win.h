// CAboutDlg: the About dialog (template 100). It draws the maker's web address and support
// e-mail address as blue links over two hidden frames; a click there opens the web site or the
// contact page, and the pointer shows a hand over them. Two small-print texts, a warning and a
// trademark notice, are set once when it opens.
#pragma once

#include "framework/CDialog_win.h"
#include "framework/CFont_win.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    BOOL OnInitDialog() override;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnPaint();
    void OnMouseMove();
    void OnLButtonDown();
    // The link frame's rectangle in screen coordinates.
    RECT LinkRect(int id) const;
    bool CursorOver(int id) const;
    void DrawLink(HDC dc, int id, const char* text) const;

    // Kept until the dialog object ends, after its window: the small-print controls use it.
    CFont m_smallFont;
};

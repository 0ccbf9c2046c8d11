// Controls wrapped by handle: CButton and CStatic hold the window of a dialog's control once
// data exchange or SubclassDlgItem has bound them.
#pragma once

#include "framework/CWnd_win.h"

class CButton : public CWnd {
public:
    UINT GetButtonStyle() const { return static_cast<UINT>(GetStyle() & 0xFFFF); }
    // BM_SETSTYLE: the button's style bits (the low 16 bits of the window style).
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) const { SendMessage(BM_SETSTYLE, style, redraw); }
};

class CStatic : public CWnd {};

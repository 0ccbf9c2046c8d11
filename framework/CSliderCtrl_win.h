// CSliderCtrl: a trackbar control of a dialog, wrapped by handle.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "framework/CWnd_win.h"

class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE) const
    {
        SendMessage(TBM_SETRANGE, redraw, MAKELPARAM(minimum, maximum));
    }
    void SetTicFreq(int frequency) const { SendMessage(TBM_SETTICFREQ, frequency); }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    void SetPos(int position, BOOL redraw = TRUE) const { SendMessage(TBM_SETPOS, redraw, position); }
};

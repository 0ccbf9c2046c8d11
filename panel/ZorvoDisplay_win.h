// ZorvoDisplay: the hint display, a static control of the panel (1009) subclassed by it. It
// shows the part of the skin under it, a picture of the game element to click (the region's
// snapshot or the game's miniature, chosen by the state string) and the red marker on the hint
// point, blinking while "Always hint" is on.
#pragma once

#include "engine/ClickList.h"
#include "framework/CControls_win.h"
#include "framework/CGdiObject_win.h"
#include "framework/CString.h"
#include "panel/HintPoints.h"
#include "toolkit/TransBmp_win.h"

class ZorvoDisplay : public CStatic {
public:
    ZorvoDisplay();

    void SetState(CString state);
    void SetHint(const ClickList& clicks);
    void ClearHintPoints();

    CString m_state;
    CBitmap m_background;
    POINT m_hint = {-1, -1};
    CTransBmp m_marker;
    HintPointTable m_points;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnPaint();
};

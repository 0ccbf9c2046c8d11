// CComboBox: a list or combo box control of a dialog, wrapped by handle.
#pragma once

#include <windows.h>

#include "framework/CWnd_win.h"

class CComboBox : public CWnd {
public:
    // The selected item's index, CB_ERR (-1) when none is selected.
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    // Selects the item; an index outside the list clears the selection.
    int SetCurSel(int index) const { return static_cast<int>(SendMessage(CB_SETCURSEL, index)); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
};

// Data exchange between a dialog's members and its check boxes and edit fields, in the
// direction the exchange names: filling the controls or reading them.
#pragma once

#include "framework/CDialog_win.h"
#include "framework/CString.h"

// A check box and an int: 1 checked, 0 clear (an indeterminate box reads as 2).
void DDX_Check(CDataExchange* exchange, int id, int& value);
// An edit field (or any control's text) and a CString, of any length.
void DDX_Text(CDataExchange* exchange, int id, CString& value);

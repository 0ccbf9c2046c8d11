// A dialog's initialisation data (resource type 240, kept with the dialog's template): list
// and combo box items that are added when the dialog is made.
#pragma once

#include <windows.h>

// Adds the items of the dialog template's initialisation data to the dialog's controls; nothing
// when the template has none. Each record is a control id (word), a message (word: the list's
// or combo box's add-string message in its 16-bit numbering), the text's length with its NUL
// (double word) and the text; a zero word ends the data.
void ApplyDialogInitData(HWND dialog, UINT templateId);

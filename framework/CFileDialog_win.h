// CFileDialog: the platform's common file-open (or save) dialog, run modally.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <vector>

#include "framework/CString.h"

class CWnd;

class CFileDialog {
public:
    // defaultExtension is added to a name typed without one; fileName is the name first shown
    // (a pattern such as "*.wav" lists the matching files); every file type is listed; the owner
    // stays disabled while the dialog is open.
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, CWnd* owner = nullptr);

    // IDOK when a file was chosen, IDCANCEL when the user cancelled or the dialog failed.
    INT_PTR DoModal();
    // The chosen file's full path.
    CString GetPathName() const;

    OPENFILENAMEA m_ofn;

private:
    BOOL m_open;
    CString m_defaultExtension;
    std::vector<char> m_file;
};

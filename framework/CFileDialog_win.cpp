#include "framework/CFileDialog_win.h"

#include <cstring>

#include "framework/CWnd_win.h"

namespace {

// Room for any path the dialog may return.
constexpr size_t FileBufferSize = 32768;

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         CWnd* owner)
    : m_ofn(), m_open(openFileDialog), m_defaultExtension(defaultExtension), m_file(FileBufferSize, '\0')
{
    if (fileName)
        std::strncpy(m_file.data(), fileName, m_file.size() - 1);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.hwndOwner = owner ? owner->m_hWnd : nullptr;
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    if (defaultExtension)
        m_ofn.lpstrDefExt = m_defaultExtension;
}

INT_PTR CFileDialog::DoModal()
{
    BOOL chosen = m_open ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_file.data()); }

#include "framework/DialogInitData_win.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "framework/CWinApp_win.h"

namespace {

constexpr WORD DialogInitResourceType = 240;
// The add-string messages as the data stores them.
constexpr WORD StoredListAddString = 0x0401;
constexpr WORD StoredComboAddString = 0x0403;

template <typename T> bool ReadValue(const BYTE*& at, const BYTE* end, T& value)
{
    if (end - at < static_cast<std::ptrdiff_t>(sizeof(T)))
        return false;
    std::memcpy(&value, at, sizeof(T));
    at += sizeof(T);
    return true;
}

} // namespace

void ApplyDialogInitData(HWND dialog, UINT templateId)
{
    HINSTANCE instance = AfxGetInstanceHandle();
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(DialogInitResourceType));
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const BYTE* at = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (!at)
        return;
    const BYTE* end = at + SizeofResource(instance, found);

    WORD id = 0;
    WORD message = 0;
    DWORD length = 0;
    while (ReadValue(at, end, id) && id != 0 && ReadValue(at, end, message) && ReadValue(at, end, length)) {
        if (length > static_cast<DWORD>(end - at))
            return;
        std::string text(reinterpret_cast<const char*>(at), length);
        at += length;
        UINT addString = message == StoredComboAddString  ? CB_ADDSTRING
                         : message == StoredListAddString ? LB_ADDSTRING
                                                          : 0;
        if (addString)
            SendDlgItemMessageA(dialog, id, addString, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

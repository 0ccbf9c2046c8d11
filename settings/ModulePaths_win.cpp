#include "settings/ModulePaths.h"

#include <windows.h>

namespace {

bool IsCodePageLeadByte(unsigned char byte)
{
    return IsDBCSLeadByte(byte) != FALSE;
}

// The program file's full path in a MAX_PATH buffer; false when it failed or was cut.
bool ModuleFilePath(char (&path)[MAX_PATH])
{
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        path[0] = '\0';
        return false;
    }
    return true;
}

} // namespace

CString GetModuleFolder()
{
    char path[MAX_PATH];
    if (!ModuleFilePath(path))
        return CString();
    return FolderOfPath(path, IsCodePageLeadByte);
}

bool ModuleSiblingPath(const char* fileName, char* out, size_t outSize)
{
    char path[MAX_PATH];
    if (!ModuleFilePath(path)) {
        if (outSize > 0)
            out[0] = '\0';
        return false;
    }
    return ReplaceFileName(path, fileName, out, outSize, IsCodePageLeadByte);
}

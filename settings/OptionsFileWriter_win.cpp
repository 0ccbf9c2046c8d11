#include "settings/OptionsFileWriter.h"

#include <windows.h>

#include "settings/CConfig.h"
#include "settings/ModulePaths.h"

namespace {

// The copy is named so that its path is exactly as long as the INI file's.
constexpr char CopyFileName[] = "Vantrel.new";

bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

bool IsReadOnly(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool WriteRows(const char* path, const std::vector<SavedOption>& rows)
{
    CConfig copy(path);
    for (const SavedOption& row : rows) {
        if (!copy.WriteString(row.section, row.key, row.value))
            return false;
    }
    return true;
}

} // namespace

bool WriteOptionsFile(const char* iniPath, const std::vector<SavedOption>& rows)
{
    char copyPath[MAX_PATH];
    if (!iniPath[0] || IsReadOnly(iniPath) || !ReplaceFileName(iniPath, CopyFileName, copyPath, sizeof copyPath))
        return false;

    DeleteFileA(copyPath);
    if (FileExists(iniPath) && !CopyFileA(iniPath, copyPath, TRUE))
        return false;
    bool saved =
        WriteRows(copyPath, rows) && MoveFileExA(copyPath, iniPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!saved)
        DeleteFileA(copyPath);
    return saved;
}

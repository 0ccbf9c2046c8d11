#include "settings/ModulePaths.h"

#include <cctype>
#include <cstring>

bool NoLeadBytes(unsigned char) { return false; }

int FindLastBackslash(const char* text, LeadByteTest isLeadByte)
{
    int last = -1;
    for (int i = 0; text[i] != '\0'; ++i) {
        if (isLeadByte(static_cast<unsigned char>(text[i]))) {
            if (text[i + 1] == '\0')
                break;
            ++i;
        } else if (text[i] == '\\') {
            last = i;
        }
    }
    return last;
}

CString FolderOfPath(const char* path, LeadByteTest isLeadByte)
{
    int slash = FindLastBackslash(path, isLeadByte);
    return slash < 0 ? CString() : CString(path, slash);
}

bool ReplaceFileName(const char* path, const char* fileName, char* out, size_t outSize, LeadByteTest isLeadByte)
{
    if (outSize == 0)
        return false;
    out[0] = '\0';
    size_t keep = static_cast<size_t>(FindLastBackslash(path, isLeadByte) + 1);
    size_t nameLength = std::strlen(fileName);
    if (keep + nameLength + 1 > outSize)
        return false;
    std::memcpy(out, path, keep);
    std::memcpy(out + keep, fileName, nameLength + 1);
    return true;
}

PathParts SplitPath(const char* path)
{
    PathParts parts;
    const char* rest = path;
    if (std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
        parts.drive = CString(rest, 2);
        rest += 2;
    }
    const char* nameStart = rest;
    for (const char* p = rest; *p; ++p) {
        if (*p == '\\' || *p == '/')
            nameStart = p + 1;
    }
    parts.dir = CString(rest, static_cast<int>(nameStart - rest));
    const char* dot = std::strrchr(nameStart, '.');
    if (dot) {
        parts.name = CString(nameStart, static_cast<int>(dot - nameStart));
        parts.ext = dot;
    } else {
        parts.name = nameStart;
    }
    return parts;
}

CString MakePath(const PathParts& parts)
{
    CString path;
    if (!parts.drive.IsEmpty()) {
        path += parts.drive[0];
        path += ':';
    }
    if (!parts.dir.IsEmpty()) {
        path += parts.dir;
        char last = parts.dir[parts.dir.GetLength() - 1];
        if (last != '\\' && last != '/')
            path += '\\';
    }
    path += parts.name;
    if (!parts.ext.IsEmpty()) {
        if (parts.ext[0] != '.')
            path += '.';
        path += parts.ext;
    }
    return path;
}

CString MakeFullPath(const CString& folder, const char* file)
{
    CString base = folder;
    while (base.Replace("/", "\\") > 0) {
    }
    bool onShare = base.Left(2) == "\\\\";
    base += '\\';
    while (base.Replace("\\\\", "\\") > 0) {
    }
    // A folder on a network share keeps the double backslash that starts it.
    if (onShare)
        base = "\\" + base;

    PathParts filePart = SplitPath(file);
    if (!filePart.drive.IsEmpty())
        return CString(file);

    PathParts folderPart = SplitPath(base);
    PathParts joined;
    joined.drive = folderPart.drive;
    joined.dir = folderPart.dir + filePart.dir;
    joined.name = filePart.name;
    joined.ext = filePart.ext;
    return MakePath(joined);
}

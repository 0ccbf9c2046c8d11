// Paths beside the program: the INI file and the start-up sound live in the program's folder.
// Paths are in the platform's narrow code page; a lead-byte test keeps the second byte of a
// double-byte character from counting as a backslash.
#pragma once

#include <cstddef>

#include "framework/CString.h"

using LeadByteTest = bool (*)(unsigned char);
bool NoLeadBytes(unsigned char);

// Index of the last backslash that is a character of its own, -1 when there is none.
int FindLastBackslash(const char* text, LeadByteTest isLeadByte = NoLeadBytes);

// The text before the last backslash, without it; empty when there is no backslash.
CString FolderOfPath(const char* path, LeadByteTest isLeadByte = NoLeadBytes);

// Writes path with everything after its last backslash replaced by fileName into out.
// Returns false, leaving out empty, when the result and its NUL do not fit in outSize.
bool ReplaceFileName(const char* path, const char* fileName, char* out, size_t outSize,
                     LeadByteTest isLeadByte = NoLeadBytes);

// The C runtime's path splitting and joining (_splitpath, _makepath) as portable code.
struct PathParts {
    CString drive; // "C:" or empty
    CString dir;   // up to and including the last backslash or slash
    CString name;
    CString ext;   // from the last dot of the name part, dot included
};
PathParts SplitPath(const char* path);
CString MakePath(const PathParts& parts);

// The full path of file named relative to folder; a file with a drive is returned unchanged.
CString MakeFullPath(const CString& folder, const char* file);

// Windows only: the program's folder, and the path of a file beside the program (false when
// the program's path is too long for the platform's 260-character paths).
CString GetModuleFolder();
bool ModuleSiblingPath(const char* fileName, char* out, size_t outSize);

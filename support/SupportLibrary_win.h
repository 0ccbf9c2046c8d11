// The maker's support library, bound at run time by name: when the library or one of its entry
// points is missing, the call does nothing. Calls run on the user-interface thread.
#pragma once

#include <windows.h>

class SupportLibrary {
public:
    static constexpr const char* FileName = "ZorvoLib.dll";

    explicit SupportLibrary(const char* fileName = FileName);
    SupportLibrary(const SupportLibrary&) = delete;
    SupportLibrary& operator=(const SupportLibrary&) = delete;

    void RequestAFeature() const;
    void ReferAZorvo() const;
    void HelpFile() const;
    void Forum() const;
    // The library's bug report, tagged with where it was asked for, about the game window (null
    // when none was found). Its window "Send Bug Report" may stay open after the call returns.
    void BugReport(const char* tag, HWND gameWindow) const;

    bool IsLoaded() const { return m_module != nullptr; }

private:
    void CallWithoutArguments(const char* entryName) const;

    // Kept loaded for the life of the process: the library's windows outlive its calls.
    HMODULE m_module;
};

// The program's one binding, loaded from the program's folder on first use.
const SupportLibrary& TheSupportLibrary();

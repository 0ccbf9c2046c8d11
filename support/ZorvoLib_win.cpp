// Our stand-in for the maker's closed support library ZorvoLib.dll, which this build does not
// include. It offers the same five entry points. Each call is appended to the file named by
// VANTREL_SUPPORT_LOG when that is set; the bug report opens the library's bug-report window.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/BugReportWindow_win.h"

namespace {

void LogCall(const char* call)
{
    const char* logPath = std::getenv("VANTREL_SUPPORT_LOG");
    if (!logPath || !logPath[0])
        return;
    if (FILE* log = std::fopen(logPath, "a")) {
        std::fprintf(log, "%s\n", call);
        std::fclose(log);
    }
}

} // namespace

extern "C" {

__declspec(dllexport) void RequestAFeature() { LogCall("RequestAFeature"); }

__declspec(dllexport) void ReferAZorvo() { LogCall("ReferAZorvo"); }

__declspec(dllexport) void HelpFile() { LogCall("HelpFile"); }

__declspec(dllexport) void Forum() { LogCall("Forum"); }

__declspec(dllexport) void BugReport(const char* tag, HWND gameWindow)
{
    char call[160];
    std::snprintf(call, sizeof call, "BugReport %.100s %llu", tag ? tag : "",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(gameWindow)));
    LogCall(call);
    ShowBugReportWindow(tag ? tag : "");
}

} // extern "C"

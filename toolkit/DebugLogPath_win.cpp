#include "toolkit/DebugLog.h"

#include "settings/ModulePaths.h"

#include <windows.h>

// Beside the program, like the INI file, so that the user finds it where the program is.
std::string DebugLogPath()
{
    char path[MAX_PATH];
    if (!ModuleSiblingPath("VantrelDebug.log", path, sizeof path))
        return std::string();
    return path;
}

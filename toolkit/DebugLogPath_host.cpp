#include "toolkit/DebugLog.h"

// The host build runs only tests: the log goes to their working folder.
std::string DebugLogPath() { return "VantrelDebug.log"; }

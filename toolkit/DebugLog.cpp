#include "toolkit/DebugLog.h"

#include <cstdio>
#include <memory>

void DebugLogFile::WriteLine(const char* format, va_list args)
{
    if (m_firstCall) {
        std::remove(m_path.c_str());
        m_firstCall = false;
    }
    // Text mode: the line end is written as the platform's.
    std::FILE* file = std::fopen(m_path.c_str(), "a");
    if (!file)
        return;
    // On the heap: 64 KB is too much for one stack frame.
    std::unique_ptr<char[]> line(new char[DebugLogLineBufferSize]);
    std::vsnprintf(line.get(), DebugLogLineBufferSize, format, args);
    std::fprintf(file, "%s\n", line.get());
    std::fclose(file);
}

void DebugLog(const char* format, ...)
{
    static DebugLogFile log(DebugLogPath());
    va_list args;
    va_start(args, format);
    log.WriteLine(format, args);
    va_end(args);
}

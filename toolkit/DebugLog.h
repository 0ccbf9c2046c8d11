// The debug log of the glyph recogniser's learning aid: one text file, started afresh by the
// first line of each run and appended to by the later ones. Nothing is reported: a line that
// cannot be written is lost.
//
// The file is "VantrelDebug.log" beside the program on Windows, and in the working folder in
// the host build, which has no program of its own.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// Lines are cut to fit this buffer, its closing NUL included.
constexpr std::size_t DebugLogLineBufferSize = 65536;

// Formats one line in the printf manner and appends it, with a line end, to the run's log file.
void DebugLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// The log file's full path; empty when it cannot be known.
std::string DebugLogPath();

// One log file and its "not yet cleared in this run" flag.
class DebugLogFile {
public:
    explicit DebugLogFile(std::string path) : m_path(std::move(path)) {}

    // The first line deletes the file left by an earlier run; each line opens, appends and closes.
    void WriteLine(const char* format, va_list args);

private:
    std::string m_path;
    bool m_firstCall = true;
};

// The test game page's log: every line goes to stdout and to the log file, flushed at once so
// that a test reading the file sees each event as soon as it happened.
#pragma once

#include <cstdio>
#include <string>

class GameLog
{
public:
    GameLog() = default;
    GameLog(const GameLog&) = delete;
    GameLog& operator=(const GameLog&) = delete;
    ~GameLog();

    // Starts a new file; false when it cannot be written.
    bool Open(const std::string& path);
    void Line(const std::string& text);

private:
    std::FILE* m_file = nullptr;
};

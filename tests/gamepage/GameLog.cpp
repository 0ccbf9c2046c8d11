#include "tests/gamepage/GameLog.h"

GameLog::~GameLog()
{
    if (m_file)
        std::fclose(m_file);
}

bool GameLog::Open(const std::string& path)
{
    if (m_file)
        std::fclose(m_file);
    m_file = std::fopen(path.c_str(), "w");
    return m_file != nullptr;
}

void GameLog::Line(const std::string& text)
{
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
    if (m_file) {
        std::fprintf(m_file, "%s\n", text.c_str());
        std::fflush(m_file);
    }
}

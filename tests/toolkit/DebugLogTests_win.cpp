#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "toolkit/DebugLog.h"

TEST(DebugLogPath, IsBesideTheProgram)
{
    char program[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    ASSERT_GT(length, 0u);
    std::string expected(program, length);
    expected.erase(expected.find_last_of('\\') + 1);
    expected += "VantrelDebug.log";
    EXPECT_EQ(DebugLogPath(), expected);
}

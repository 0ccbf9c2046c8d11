#include <gtest/gtest.h>

#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "toolkit/DebugLog.h"

namespace {

#if defined(_WIN32)
const std::string LineEnd = "\r\n";
#else
const std::string LineEnd = "\n";
#endif

void WriteLine(DebugLogFile& log, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    log.WriteLine(format, args);
    va_end(args);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A log path of the test's own in the temporary folder, removed afterwards.
class DebugLogFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = (std::filesystem::temp_directory_path() /
                  (std::string("vantrel-debuglog-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    std::string m_path;
};

} // namespace

TEST_F(DebugLogFileTest, FirstLineOfARunReplacesTheOldFileLaterLinesAppend)
{
    std::ofstream(m_path, std::ios::binary) << "left by an earlier run\n";

    DebugLogFile run1(m_path);
    WriteLine(run1, "glyph %d of %s", 3, "12-7");
    WriteLine(run1, "%s", "unknown hash 0x1F");
    EXPECT_EQ(ReadFile(m_path), "glyph 3 of 12-7" + LineEnd + "unknown hash 0x1F" + LineEnd);

    DebugLogFile run2(m_path);
    WriteLine(run2, "run %c", '2');
    EXPECT_EQ(ReadFile(m_path), "run 2" + LineEnd);
}

TEST_F(DebugLogFileTest, LongLinesAreCutToTheBuffer)
{
    const std::string longText(DebugLogLineBufferSize + 5000, 'g');
    DebugLogFile log(m_path);
    WriteLine(log, "<%s>", longText.c_str());
    WriteLine(log, "next");

    const std::string expected = "<" + std::string(DebugLogLineBufferSize - 2, 'g') + LineEnd + "next" + LineEnd;
    const std::string text = ReadFile(m_path);
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_EQ(text, expected);
}

TEST(DebugLog, TwoCallsOfOneRunLeaveBothLines)
{
    const std::string path = DebugLogPath();
    ASSERT_FALSE(path.empty());
    DebugLog("first %d", 1);
    DebugLog("second %s", "line");
    EXPECT_EQ(ReadFile(path), "first 1" + LineEnd + "second line" + LineEnd);
    std::filesystem::remove(path);
}

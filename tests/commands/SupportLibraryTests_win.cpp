#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/BugReportWindow_win.h"
#include "support/SupportLibrary_win.h"
#include "toolkit/Waits_win.h"

namespace {

std::string WindowsPath(std::string path)
{
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return !path.empty() && path[0] == '\\' ? "Z:" + path : path;
}

// Points the stand-in's call log at a fresh file for the test's time.
class SupportCalls : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        m_log = std::string(temp) + "vantrel-support-" + std::to_string(GetCurrentProcessId()) + ".log";
        DeleteFileA(m_log.c_str());
        _putenv_s("VANTREL_SUPPORT_LOG", m_log.c_str());
    }
    void TearDown() override
    {
        if (HWND report = FindWindowA(BugReportWindowClass, BugReportWindowTitle))
            DestroyWindow(report);
        _putenv_s("VANTREL_SUPPORT_LOG", "");
        DeleteFileA(m_log.c_str());
    }

    std::vector<std::string> Calls() const
    {
        std::vector<std::string> lines;
        std::ifstream in(m_log);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string m_log;
};

} // namespace

TEST_F(SupportCalls, EachEntryIsCalledByName)
{
    SupportLibrary library(WindowsPath(ZORVOLIB_DLL).c_str());
    ASSERT_TRUE(library.IsLoaded());
    HWND game = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x2a04));
    library.RequestAFeature();
    library.ReferAZorvo();
    library.HelpFile();
    library.Forum();
    library.BugReport("hlpmenu", game);
    library.BugReport("hlpmenu", nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RequestAFeature", "ReferAZorvo", "HelpFile", "Forum",
                                                 "BugReport hlpmenu 10756", "BugReport hlpmenu 0"}));
}

TEST_F(SupportCalls, BugReportOpensOneTopLevelWindowUntilClosed)
{
    SupportLibrary library(WindowsPath(ZORVOLIB_DLL).c_str());
    library.BugReport("hlpmenu", nullptr);
    HWND report = FindWindowA(BugReportWindowClass, BugReportWindowTitle);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(IsWindowVisible(report));
    EXPECT_EQ(GetParent(report), nullptr);

    library.BugReport("hlpmenu", nullptr);
    EXPECT_EQ(FindWindowA(BugReportWindowClass, BugReportWindowTitle), report);
    EXPECT_EQ(FindWindowExA(nullptr, report, BugReportWindowClass, BugReportWindowTitle), nullptr);

    PostMessageA(report, WM_COMMAND, IDCANCEL, 0);
    WaitPumping(50);
    EXPECT_FALSE(IsWindow(report));
}

TEST_F(SupportCalls, MissingLibraryOrEntryDoesNothing)
{
    SupportLibrary missing("NoSuchSupportLibrary.dll");
    EXPECT_FALSE(missing.IsLoaded());
    SupportLibrary withoutEntries("kernel32.dll");
    EXPECT_TRUE(withoutEntries.IsLoaded());
    for (const SupportLibrary* library : {&missing, &withoutEntries}) {
        library->RequestAFeature();
        library->ReferAZorvo();
        library->HelpFile();
        library->Forum();
        library->BugReport("hlpmenu", nullptr);
    }
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(FindWindowA(BugReportWindowClass, BugReportWindowTitle), nullptr);
}

// GamePage.exe refusing what it cannot run: it ends before it makes a window, so these run beside
// the desktop tests.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/GamePageProcess_win.h"

namespace {

const std::string ScenarioPath = WindowsPath(GAMEPAGE_SCENARIO);

TEST(GamePageWindows, BadScenarioEndsWithAClearMessageAndExitCode)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string path = std::string(temp) + "gamepage-bad-scenario.txt";
    std::ofstream(path) << "scene a\nregion 21\nclick region 21 -> nowhere\n";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"--scenario", path}, 3, "gamepage-bad-scenario.txt:3: no scene \"nowhere\""},
        {{"--scenario", path + ".missing"}, 3, "cannot read the scenario"},
        {{"--scenario", ScenarioPath, "--scene", "nowhere"}, 2, "no scene \"nowhere\" in the scenario"},
        {{"--kind", "opera"}, 2, ""},
    };
    for (const Case& c : cases) {
        GamePageProcess page;
        EXPECT_EQ(page.RunToExit(c.args), c.exitCode) << c.args[1];
        if (!*c.message)
            continue;
        bool found = false;
        for (const std::string& line : page.LogLines())
            found = found || (line.rfind("error ", 0) == 0 && line.find(c.message) != std::string::npos);
        EXPECT_TRUE(found) << c.message;
    }
    DeleteFileA(path.c_str());
}

} // namespace

// Vantrel.exe as its own process: how it ends, and its sizes at the display's DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

constexpr char PanelCaption[] = "Kelmar Zorvo 2.6 - Yarvix version";
constexpr DWORD PatienceMs = 20000;

struct WindowSearch {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindPanelOfProcess(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char title[64] = "";
    GetWindowTextA(window, title, sizeof(title));
    if (process == search->process && std::string(title) == PanelCaption && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

class PanelProcess {
public:
    ~PanelProcess()
    {
        if (m_process.hProcess) {
            if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(m_process.hProcess, 99);
            CloseHandle(m_process.hProcess);
            CloseHandle(m_process.hThread);
        }
    }

    // Starts the program and waits for its panel; null when it did not come up.
    HWND Start()
    {
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        std::string command = std::string("\"") + VANTREL_EXE + "\"";
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process))
            return nullptr;
        WindowSearch search{m_process.dwProcessId, nullptr};
        for (DWORD waited = 0; waited < PatienceMs && !search.found; waited += 50) {
            EnumWindows(FindPanelOfProcess, reinterpret_cast<LPARAM>(&search));
            if (!search.found)
                Sleep(50);
        }
        // The panel is up; its initialisation has run once it answers.
        if (search.found)
            SendMessageA(search.found, WM_NULL, 0, 0);
        return search.found;
    }

    // The exit code, or -1 when the program did not end in time.
    int WaitForExit()
    {
        if (WaitForSingleObject(m_process.hProcess, PatienceMs) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        GetExitCodeProcess(m_process.hProcess, &code);
        return static_cast<int>(code);
    }

private:
    PROCESS_INFORMATION m_process = {};
};

TEST(ControlPanelProcess, EndsWithCodeZeroByCloseEscAndTheTrayExit)
{
    struct Case {
        const char* way;
        UINT message;
        WPARAM wParam;
    } cases[] = {
        {"close", WM_CLOSE, 0},
        {"Esc", WM_KEYDOWN, VK_ESCAPE},
        {"tray Exit", WM_COMMAND, 57665},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        PanelProcess program;
        HWND panel = program.Start();
        ASSERT_NE(panel, nullptr);
        PostMessageA(panel, c.message, c.wParam, 0);
        EXPECT_EQ(program.WaitForExit(), 0);
        EXPECT_FALSE(IsWindow(panel));
    }
}

TEST(ControlPanelProcess, EnterLeavesThePanelOpen)
{
    PanelProcess program;
    HWND panel = program.Start();
    ASSERT_NE(panel, nullptr);
    PostMessageA(panel, WM_KEYDOWN, VK_RETURN, 0);
    SendMessageA(panel, WM_NULL, 0, 0);
    Sleep(300);
    EXPECT_TRUE(IsWindowVisible(panel));
    PostMessageA(panel, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.WaitForExit(), 0);
}

// The display's DPI of the test prefix, for the programs started while it is set.
class PrefixDpi {
public:
    explicit PrefixDpi(DWORD dpi) { Set(dpi); }
    ~PrefixDpi() { Set(96); }

private:
    static void Set(DWORD dpi)
    {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr) == ERROR_SUCCESS) {
            RegSetValueExA(key, "LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
            RegCloseKey(key);
        }
    }
};

SIZE WindowSize(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

TEST(ControlPanelProcess, AboveNinetySixDpiThePanelAndTheDisplayGrow)
{
    struct Case {
        DWORD dpi;
        LONG panelWidth, panelHeight; // 0: the template's size
        LONG displayWidth, displayHeight;
    } cases[] = {{96, 0, 0, 0, 0}, {120, 233, 387, 220, 180}, {144, 233, 396, 220, 180}};
    SIZE templatePanel = {};
    SIZE templateDisplay = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        PrefixDpi dpi(c.dpi);
        PanelProcess program;
        HWND panel = program.Start();
        ASSERT_NE(panel, nullptr);
        const SIZE panelSize = WindowSize(panel);
        const SIZE displaySize = WindowSize(GetDlgItem(panel, 1009));
        if (c.panelWidth == 0) {
            templatePanel = panelSize;
            templateDisplay = displaySize;
            // The template's sizes: the display keeps its 141 x 109 of the panel's 151 x 202
            // dialog units.
            RECT client;
            GetClientRect(panel, &client);
            EXPECT_NEAR(displaySize.cx, client.right * 141.0 / 151, 1.5);
            EXPECT_NEAR(displaySize.cy, client.bottom * 109.0 / 202, 1.5);
        } else {
            EXPECT_EQ(panelSize.cx, c.panelWidth);
            EXPECT_EQ(panelSize.cy, c.panelHeight);
            EXPECT_EQ(displaySize.cx, c.displayWidth);
            EXPECT_EQ(displaySize.cy, c.displayHeight);
        }
        PostMessageA(panel, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.WaitForExit(), 0);
    }
    EXPECT_NE(templateDisplay.cx, 0);
    EXPECT_NE(templatePanel.cy, 0);
}

} // namespace

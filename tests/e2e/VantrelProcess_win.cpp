#include "tests/e2e/VantrelProcess_win.h"

#include <fstream>

#include "tests/e2e/GamePageProcess_win.h"

namespace {

constexpr DWORD PatienceMs = 20000;
constexpr DWORD PollMs = 50;

struct PanelSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindPanelOfProcess(HWND window, LPARAM data)
{
    PanelSearch* search = reinterpret_cast<PanelSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    if (owner == search->processId && IsWindowVisible(window) && std::string(className) == "#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

VantrelProcess::~VantrelProcess()
{
    if (m_process.hProcess) {
        if (m_panel && IsWindow(m_panel))
            PostMessageA(m_panel, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(m_process.hProcess, PatienceMs) != WAIT_OBJECT_0)
            TerminateProcess(m_process.hProcess, 1);
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
    if (!m_folder.empty()) {
        DeleteFileA((m_folder + "\\Vantrel.ini").c_str());
        DeleteFileA((m_folder + "\\Vantrel.exe").c_str());
        RemoveDirectoryA(m_folder.c_str());
    }
}

bool VantrelProcess::Start(const std::string& iniText)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int started = 0;
    m_folder = std::string(temp) + "vantrel-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++started);
    CreateDirectoryA(m_folder.c_str(), nullptr);
    const std::string program = m_folder + "\\Vantrel.exe";
    if (!CopyFileA(WindowsPath(VANTREL_EXE).c_str(), program.c_str(), FALSE)) {
        m_error = "cannot copy the program to " + m_folder;
        return false;
    }
    std::ofstream(m_folder + "\\Vantrel.ini", std::ios::binary) << iniText;
    if (!StartTestProcess("\"" + program + "\"", m_folder, m_process, m_error))
        return false;
    for (DWORD waited = 0; waited < PatienceMs && !m_panel; waited += PollMs) {
        PanelSearch search{m_process.dwProcessId, nullptr};
        EnumWindows(FindPanelOfProcess, reinterpret_cast<LPARAM>(&search));
        m_panel = search.found;
        if (!m_panel)
            Sleep(PollMs);
    }
    if (!m_panel)
        m_error = "the control panel did not appear";
    return m_panel != nullptr;
}

void VantrelProcess::ClickButton(int id) const
{
    PostMessageA(m_panel, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Button(id)));
}

void VantrelProcess::PostTimer(UINT_PTR id) const { PostMessageA(m_panel, WM_TIMER, id, 0); }

bool VantrelProcess::IsRunning() const
{
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool HoldButtonFromHelper(POINT screen, DWORD holdMs)
{
    PROCESS_INFORMATION helper{};
    const std::string command = "\"" + WindowsPath(HOLD_BUTTON_EXE) + "\" " + std::to_string(screen.x) + " " +
                                std::to_string(screen.y) + " " + std::to_string(holdMs);
    std::string error;
    if (!StartTestProcess(command, "", helper, error))
        return false;
    const bool ended = WaitForSingleObject(helper.hProcess, holdMs + PatienceMs) == WAIT_OBJECT_0;
    DWORD code = 1;
    GetExitCodeProcess(helper.hProcess, &code);
    CloseHandle(helper.hThread);
    CloseHandle(helper.hProcess);
    return ended && code == 0;
}

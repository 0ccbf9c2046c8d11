#include "tests/support/ProgramProcess_win.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "toolkit/Waits_win.h"

namespace {

constexpr DWORD StartPatienceMs = 20000;

std::string WindowsPath(std::string path)
{
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return !path.empty() && path[0] == '\\' ? "Z:" + path : path;
}

std::string TempPath(const std::string& name)
{
    static int counter = 0;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + "vantrel-" + name + "-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(++counter);
}

std::string ReadFileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void RemoveFolder(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            std::string path = folder + "\\" + name;
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

struct WindowSearch {
    DWORD process;
    const char* className;
    const char* caption;
    std::vector<HWND> found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[64] = "";
    char caption[128] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    if (process == search->process && IsWindowVisible(window) &&
        (!search->className || std::strcmp(className, search->className) == 0) &&
        (!search->caption || std::strcmp(caption, search->caption) == 0))
        search->found.push_back(window);
    return TRUE;
}

struct TextSearch {
    const std::string* text;
    HWND found;
};

BOOL CALLBACK MatchChildText(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<TextSearch*>(data);
    char text[1024] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    if (std::strstr(text, search->text->c_str())) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

bool PumpAndCheck(DWORD ms)
{
    WaitPumping(ms);
    return true;
}

ProgramFolder::ProgramFolder(bool withSupportLibrary) : m_path(TempPath("program")), m_exePath(File("Vantrel.exe"))
{
    CreateDirectoryA(m_path.c_str(), nullptr);
    CopyFileA(WindowsPath(VANTREL_EXE).c_str(), m_exePath.c_str(), FALSE);
    if (withSupportLibrary)
        CopyFileA(WindowsPath(ZORVOLIB_DLL).c_str(), File("ZorvoLib.dll").c_str(), FALSE);
}

ProgramFolder::~ProgramFolder() { RemoveFolder(m_path); }

void ProgramFolder::WriteIni(const std::string& text) const
{
    std::ofstream out(IniPath(), std::ios::binary);
    out << text;
}

std::string ProgramFolder::IniText() const { return ReadFileText(IniPath()); }

CallLog::CallLog(const char* environmentName) : m_environmentName(environmentName), m_path(TempPath("log") + ".log")
{
    DeleteFileA(m_path.c_str());
    SetEnvironmentVariableA(environmentName, m_path.c_str());
}

CallLog::~CallLog()
{
    SetEnvironmentVariableA(m_environmentName.c_str(), nullptr);
    DeleteFileA(m_path.c_str());
}

std::vector<std::string> CallLog::Lines() const
{
    std::vector<std::string> lines;
    std::istringstream in(ReadFileText(m_path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> CallLog::WaitForLines(size_t count) const
{
    WaitFor([&] { return Lines().size() >= count; });
    return Lines();
}

ProgramProcess::~ProgramProcess()
{
    if (!m_process.hProcess)
        return;
    if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.hProcess, 99);
        WaitForSingleObject(m_process.hProcess, 5000);
    }
    CloseHandle(m_process.hProcess);
    CloseHandle(m_process.hThread);
}

HWND ProgramProcess::Start()
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!m_desktop.empty())
        startup.lpDesktop = &m_desktop[0];
    std::string command = "\"" + m_folder.ExePath() + "\"";
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, m_folder.Path().c_str(), &startup,
                        &m_process))
        return nullptr;
    m_panel = WaitForWindow(nullptr, PanelCaption, StartPatienceMs);
    // The dialog manager shows the panel anew (restoring it) when its queue first runs empty: a
    // minimise handled before then would be undone.
    if (m_panel) {
        WaitForInputIdle(m_process.hProcess, StartPatienceMs);
        SendMessageA(m_panel, WM_NULL, 0, 0);
    }
    return m_panel;
}

void ProgramProcess::Command(UINT id) const { PostMessageA(m_panel, WM_COMMAND, id, 0); }

HWND ProgramProcess::WaitForWindow(const char* className, const char* caption, DWORD patienceMs) const
{
    std::vector<HWND> found;
    WaitFor(
        [&] {
            found = Windows(className, caption);
            return !found.empty();
        },
        patienceMs);
    return found.empty() ? nullptr : found.front();
}

std::vector<HWND> ProgramProcess::Windows(const char* className, const char* caption) const
{
    WindowSearch search{m_process.dwProcessId, className, caption, {}};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ProgramProcess::WaitForOwnedWindow(HWND owner, DWORD patienceMs) const
{
    struct OwnedSearch {
        DWORD process;
        HWND owner;
        HWND found;
    } search{m_process.dwProcessId, owner, nullptr};
    auto match = [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<OwnedSearch*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == s->process && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == s->owner) {
            s->found = window;
            return FALSE;
        }
        return TRUE;
    };
    WaitFor(
        [&] {
            EnumWindows(match, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        patienceMs);
    return search.found;
}

bool ProgramProcess::WaitUntilGone(HWND window) const
{
    return WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

int ProgramProcess::Close() const
{
    PostMessageA(m_panel, WM_CLOSE, 0, 0);
    return WaitForExit();
}

int ProgramProcess::WaitForExit(DWORD patienceMs) const
{
    if (!WaitFor([&] { return !IsRunning(); }, patienceMs))
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(m_process.hProcess, &code);
    return static_cast<int>(code);
}

bool ProgramProcess::IsRunning() const
{
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

std::string ControlText(HWND dialog, int id)
{
    // Asked of the control itself: another process's edit field keeps its text to itself.
    char text[1024] = "";
    SendDlgItemMessageA(dialog, id, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

bool IsChecked(HWND dialog, int id) { return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void ClickButton(HWND dialog, int id)
{
    SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0);
    SendMessageA(dialog, WM_NULL, 0, 0);
}

void PostClick(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

HWND FindChildWithText(HWND parent, const std::string& text)
{
    TextSearch search{&text, nullptr};
    EnumChildWindows(parent, MatchChildText, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

namespace {

constexpr const char* WebSchemeCommandKeys[] = {"Software\\Classes\\http\\shell\\open\\command",
                                                "Software\\Classes\\https\\shell\\open\\command"};

std::string ReadDefaultValue(const char* key)
{
    char value[1024] = "";
    DWORD size = sizeof value;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, key, nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::string();
    return value;
}

void WriteDefaultValue(const char* key, const std::string& value)
{
    RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, nullptr, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

} // namespace

BrowserRecorder::BrowserRecorder() : m_log("VANTREL_BROWSER_LOG")
{
    const std::string command = "\"" + WindowsPath(BROWSER_RECORDER_EXE) + "\" \"%1\"";
    for (const char* key : WebSchemeCommandKeys) {
        m_saved.emplace_back(key, ReadDefaultValue(key));
        WriteDefaultValue(key, command);
    }
}

BrowserRecorder::~BrowserRecorder()
{
    for (const auto& saved : m_saved)
        WriteDefaultValue(saved.first.c_str(), saved.second);
}

namespace {

constexpr char TrayClass[] = "Shell_TrayWnd";

// The record Wine's shell sends its notification area with each request: the start of it.
struct NotifyRecord {
    LONG window;
    UINT iconId;
    UINT flags;
    UINT callbackMessage;
};

} // namespace

TrayStandIn::TrayStandIn(bool accepts) : m_accepts(accepts)
{
    // The prefix's own notification area comes up with the desktop's shell; it is there before
    // the stand-in is made to come first.
    GetDesktopWindow();
    WaitFor([] { return FindWindowA(TrayClass, nullptr) != nullptr; }, 5000);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = TrayClass;
    RegisterClassA(&windowClass);
    // Top-most and shown, off the screen, so that the shell finds it before any other.
    m_window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, TrayClass, "", WS_POPUP, -200, -200, 1, 1, nullptr,
                               nullptr, GetModuleHandleA(nullptr), this);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
}

void TrayStandIn::ComeFirst() const
{
    constexpr UINT KeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    WaitFor([&] {
        for (HWND other = nullptr; (other = FindWindowExA(nullptr, other, TrayClass, nullptr)) != nullptr;) {
            if (other != m_window)
                SetWindowPos(other, HWND_BOTTOM, 0, 0, 0, 0, KeepPlace);
        }
        SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0, KeepPlace | SWP_SHOWWINDOW);
        return FindWindowA(TrayClass, nullptr) == m_window;
    });
}

TrayStandIn::~TrayStandIn() { DestroyWindow(m_window); }

bool TrayStandIn::WaitForRequests(size_t count) const
{
    return WaitFor([&] { return m_requests.size() >= count; });
}

LRESULT CALLBACK TrayStandIn::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<TrayStandIn*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_COPYDATA && self) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->cbData < sizeof(NotifyRecord))
            return FALSE;
        NotifyRecord record;
        std::memcpy(&record, data->lpData, sizeof record);
        self->m_requests.push_back({static_cast<DWORD>(data->dwData),
                                    reinterpret_cast<HWND>(static_cast<LONG_PTR>(record.window)), record.iconId,
                                    record.callbackMessage});
        return self->m_accepts ? TRUE : FALSE;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

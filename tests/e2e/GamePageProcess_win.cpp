#include "tests/e2e/GamePageProcess_win.h"

#include <fstream>

#include "framework/CGdiObject_win.h"
#include "framework/GdiScope_win.h"
#include "tests/gamepage/CanvasBitmapInfo_win.h"
#include "toolkit/Geometry_win.h"
#include "toolkit/InputMath.h"

namespace
{

// How long the page may take to come up or to react; a poll, not a measurement.
constexpr DWORD PatienceMs = 20000;
constexpr DWORD PollMs = 50;
constexpr int LaunchAttempts = 3;
constexpr DWORD LaunchRetryMs = 500;
// The program's start, the page found and 3000 ms until its zoom reset, with room for a loaded machine.
constexpr DWORD ZoomResetPatienceMs = 30000;

struct FrameSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindFrameOfProcess(HWND window, LPARAM data)
{
    FrameSearch* search = reinterpret_cast<FrameSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && GetParent(window) == nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

struct ChildSearch {
    const char* className;
    HWND found;
};

BOOL CALLBACK FindChildOfClass(HWND window, LPARAM data)
{
    ChildSearch* search = reinterpret_cast<ChildSearch*>(data);
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    if (std::string(name) == search->className) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::string Quoted(const std::string& arg)
{
    return "\"" + arg + "\"";
}

void SendKey(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

} // namespace

std::string WindowsPath(const std::string& hostPath)
{
    std::string path = hostPath;
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return !path.empty() && path[0] == '\\' ? "Z:" + path : path;
}

bool StartTestProcess(const std::string& command, const std::string& folder, PROCESS_INFORMATION& process,
                      std::string& error)
{
    DWORD code = 0;
    for (int attempt = 0; attempt < LaunchAttempts; ++attempt) {
        if (attempt > 0)
            Sleep(LaunchRetryMs);
        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        std::vector<char> line(command.begin(), command.end());
        line.push_back('\0');
        if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           folder.empty() ? nullptr : folder.c_str(), &startup, &process))
            return true;
        code = GetLastError();
    }
    error = "cannot start " + command + " (error " + std::to_string(code) + ")";
    return false;
}

GamePageProcess::~GamePageProcess()
{
    if (!m_process.hProcess)
        return;
    if (m_frame && IsWindow(m_frame))
        PostMessageA(m_frame, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(m_process.hProcess, PatienceMs) != WAIT_OBJECT_0)
        TerminateProcess(m_process.hProcess, 1);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
    DeleteFileA(m_logPath.c_str());
}

bool GamePageProcess::Launch(const std::vector<std::string>& args)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int started = 0;
    m_logPath = std::string(temp) + "gamepage-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++started) + ".log";
    DeleteFileA(m_logPath.c_str());
    std::string command = Quoted(WindowsPath(GAMEPAGE_EXE)) + " --log " + Quoted(m_logPath);
    for (const std::string& arg : args)
        command += " " + Quoted(arg);
    return StartTestProcess(command, "", m_process, m_error);
}

bool GamePageProcess::Start(const std::vector<std::string>& args)
{
    if (!Launch(args))
        return false;
    if (!WaitForLogLine("scene - -> ")) {
        m_error = "the page logged no first scene";
        return false;
    }
    for (DWORD waited = 0; waited < PatienceMs && !m_frame; waited += PollMs) {
        FrameSearch search{m_process.dwProcessId, nullptr};
        EnumWindows(FindFrameOfProcess, reinterpret_cast<LPARAM>(&search));
        m_frame = search.found;
        if (!m_frame)
            Sleep(PollMs);
    }
    if (!m_frame)
        m_error = "the page's window did not appear";
    return m_frame != nullptr;
}

int GamePageProcess::RunToExit(const std::vector<std::string>& args)
{
    if (!Launch(args))
        return -1;
    if (WaitForSingleObject(m_process.hProcess, PatienceMs) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(m_process.hProcess, &code);
    return static_cast<int>(code);
}

HWND GamePageProcess::FindChild(const char* className) const
{
    ChildSearch search{className, nullptr};
    EnumChildWindows(m_frame, FindChildOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<std::string> GamePageProcess::LogLines() const
{
    std::vector<std::string> lines;
    std::ifstream in(m_logPath);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

size_t GamePageProcess::LogLinesStarting(const std::string& prefix) const
{
    size_t count = 0;
    for (const std::string& line : LogLines())
        count += line.rfind(prefix, 0) == 0;
    return count;
}

bool GamePageProcess::WaitForLogLine(const std::string& text, size_t after) const
{
    for (DWORD waited = 0; waited < PatienceMs; waited += PollMs) {
        std::vector<std::string> lines = LogLines();
        for (size_t i = after; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos)
                return true;
        }
        Sleep(PollMs);
    }
    return false;
}

bool GamePageProcess::KeepInFrontUntilZoomReset() const
{
    for (DWORD waited = 0; waited < ZoomResetPatienceMs; waited += PollMs) {
        if (LogLinesStarting("key ctrl+0") > 0)
            return true;
        SetForegroundWindow(m_frame);
        Sleep(PollMs);
    }
    return LogLinesStarting("key ctrl+0") > 0;
}

RECT GamePageProcess::FrameRect() const
{
    return ChildRect(m_frame);
}

RECT GamePageProcess::ChildRect(HWND child) const
{
    RECT rect{};
    GetWindowRect(child, &rect);
    return rect;
}

bool CaptureScreenRect(const RECT& rect, PagePixels& pixels)
{
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    if (!pixels.Allocate(width, height))
        return false;
    ScopedWindowDC screen(nullptr);
    ScopedMemoryDC memory(screen);
    CBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
    if (!screen || !memory || !bitmap.GetSafeHandle())
        return false;
    BOOL copied = FALSE;
    {
        ScopedSelect selected(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    }
    // GetDIBits wants the bitmap selected into no context.
    BITMAPINFO info = CanvasBitmapInfo(width, height);
    int rows = copied ? GetDIBits(memory, bitmap, 0, height, pixels.bytes.data(), &info, DIB_RGB_COLORS) : 0;
    return rows == height;
}

void ClickScreenPoint(POINT screen)
{
    // The pointer is put on the exact pixel first; the button events then land there. Under X the
    // motion of an earlier placement can still arrive and move the pointer back: place it until it
    // stays.
    for (int tries = 0; tries < 50; ++tries) {
        SetCursorPos(screen.x, screen.y);
        Sleep(10);
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
        POINT at{};
        GetCursorPos(&at);
        if (at.x == screen.x && at.y == screen.y)
            break;
    }
    // Each button event carries the point too: a late motion that still came in between would
    // otherwise move the press (seen on a loaded machine: the page got the press at the previous
    // point and the release at this one).
    const RECT desk = VirtualScreenRect();
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = AbsoluteMouseCoordinate(screen.x, desk.left, desk.right - desk.left);
    input.mi.dy = AbsoluteMouseCoordinate(screen.y, desk.top, desk.bottom - desk.top);
    for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | button;
        SendInput(1, &input, sizeof(input));
    }
}

void SendCtrlZero()
{
    SendKey(VK_CONTROL, false);
    SendKey('0', false);
    SendKey('0', true);
    SendKey(VK_CONTROL, true);
}

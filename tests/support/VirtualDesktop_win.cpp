#include "tests/support/VirtualDesktop_win.h"

#include <thread>

namespace {

constexpr char DesktopSize[] = "1600x1000";
constexpr DWORD UpPatienceMs = 20000;
constexpr DWORD EndPatienceMs = 15000;
constexpr DWORD PollMs = 50;

BOOL CALLBACK NoteWindow(HWND, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

bool HasWindows(HDESK desktop)
{
    bool found = false;
    EnumDesktopWindows(desktop, NoteWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

VirtualDesktop::VirtualDesktop(Kind kind)
{
    static int counter = 0;
    const std::string name = "vantrel-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
    if (kind == Shown)
        StartShown(name);
    else
        MakeHidden(name);
}

void VirtualDesktop::StartShown(const std::string& name)
{
    m_name = name;
    std::string command = "explorer.exe /desktop=" + name + "," + DesktopSize;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_explorer))
        return;
    // A thread that came to the desktop before its explorer had made the desktop's own window
    // would have Wine start another explorer for it, without the size: wait for the windows.
    for (DWORD waited = 0; waited < UpPatienceMs; waited += PollMs) {
        if (!m_desktop)
            m_desktop = OpenDesktopA(name.c_str(), 0, FALSE, GENERIC_ALL);
        if (m_desktop && HasWindows(m_desktop))
            return;
        Sleep(PollMs);
    }
    if (m_desktop)
        CloseDesktop(m_desktop);
    m_desktop = nullptr;
}

void VirtualDesktop::MakeHidden(const std::string& name)
{
    m_name = name + "\\" + name;
    m_station = CreateWindowStationA(name.c_str(), 0, GENERIC_ALL, nullptr);
    if (!m_station)
        return;
    // A desktop is made on the process's window station.
    HWINSTA own = GetProcessWindowStation();
    if (SetProcessWindowStation(m_station)) {
        m_desktop = CreateDesktopA(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        SetProcessWindowStation(own);
    }
}

VirtualDesktop::~VirtualDesktop()
{
    if (m_desktop)
        CloseDesktop(m_desktop);
    if (m_station)
        CloseWindowStation(m_station);
    if (!m_explorer.hProcess)
        return;
    // The explorer ends by itself once no program uses the desktop; its window covers the
    // display until then.
    if (WaitForSingleObject(m_explorer.hProcess, EndPatienceMs) == WAIT_TIMEOUT) {
        TerminateProcess(m_explorer.hProcess, 1);
        WaitForSingleObject(m_explorer.hProcess, EndPatienceMs);
    }
    CloseHandle(m_explorer.hProcess);
    CloseHandle(m_explorer.hThread);
}

bool VirtualDesktop::Run(const std::function<void()>& body) const
{
    // A thread comes only to a desktop of its process's window station.
    HWINSTA own = GetProcessWindowStation();
    if (m_station && !SetProcessWindowStation(m_station))
        return false;
    bool attached = false;
    std::thread worker([&] {
        attached = m_desktop && SetThreadDesktop(m_desktop);
        if (attached)
            body();
    });
    worker.join();
    if (m_station)
        SetProcessWindowStation(own);
    return attached;
}

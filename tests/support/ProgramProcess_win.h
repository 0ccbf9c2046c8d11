// Vantrel.exe started from a folder of its own under Wine, with its support library stand-in
// beside it (or not), and the test's helpers to find, read and drive its windows from outside.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

constexpr char PanelCaption[] = "Kelmar Zorvo 2.6 - Yarvix version";
constexpr char OptionsCaption[] = "Program options";
constexpr char AboutCaption[] = "About Kelmar Zorvo";

// A fresh folder with a copy of the program; removed with everything in it at the end.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withSupportLibrary = true);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& Path() const { return m_path; }
    const std::string& ExePath() const { return m_exePath; }
    std::string File(const char* name) const { return m_path + "\\" + name; }
    std::string IniPath() const { return File("Vantrel.ini"); }
    void WriteIni(const std::string& text) const;
    // The INI file's text, empty when there is none.
    std::string IniText() const;

private:
    std::string m_path;
    std::string m_exePath;
};

// A line-per-entry log file that a program started by the test appends to; removed at the end.
class CallLog {
public:
    explicit CallLog(const char* environmentName);
    ~CallLog();
    CallLog(const CallLog&) = delete;
    CallLog& operator=(const CallLog&) = delete;
    std::vector<std::string> Lines() const;
    // Waits, pumping, until the log holds `count` lines; the lines then.
    std::vector<std::string> WaitForLines(size_t count) const;

private:
    std::string m_environmentName;
    std::string m_path;
};

class ProgramProcess {
public:
    // On the named desktop (a virtual desktop of the test's own), or on the test's own desktop.
    explicit ProgramProcess(const ProgramFolder& folder, std::string desktop = std::string())
        : m_folder(folder), m_desktop(std::move(desktop))
    {
    }
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    // Starts the program and waits until its panel answers; the panel, null when it never came.
    HWND Start();
    HWND Panel() const { return m_panel; }
    // Posts a menu command to the panel.
    void Command(UINT id) const;
    // A top-level window of the program with this class ("#32770" for dialogs) and caption;
    // waits for it while pumping this thread's messages; null when none came.
    HWND WaitForWindow(const char* className, const char* caption, DWORD patienceMs = 10000) const;
    // The shown top-level windows of the program with this class and caption, now.
    std::vector<HWND> Windows(const char* className, const char* caption) const;
    // A shown top-level window of the program owned by `owner` (a message box, a file dialog).
    HWND WaitForOwnedWindow(HWND owner, DWORD patienceMs = 10000) const;
    // True once no such window of the program is left.
    bool WaitUntilGone(HWND window) const;
    // Asks the panel to close; the exit code as WaitForExit gives it.
    int Close() const;
    // Exit code once the program ended, -1 when it did not end in time.
    int WaitForExit(DWORD patienceMs = 15000) const;
    bool IsRunning() const;

private:
    const ProgramFolder& m_folder;
    std::string m_desktop;
    PROCESS_INFORMATION m_process = {};
    HWND m_panel = nullptr;
};

// Waits, pumping this thread's messages, until the condition holds; its last value.
template <typename Condition> bool WaitFor(Condition condition, DWORD patienceMs = 10000);

bool PumpAndCheck(DWORD ms);

template <typename Condition> bool WaitFor(Condition condition, DWORD patienceMs)
{
    for (DWORD waited = 0; waited < patienceMs; waited += 20) {
        if (condition())
            return true;
        PumpAndCheck(20);
    }
    return condition();
}

// Reading and driving a dialog's controls from outside its process.
std::string ControlText(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
// Clicks a button the way the user does, and waits until the dialog has handled it.
void ClickButton(HWND dialog, int id);
// Posts the button's click, for buttons whose handler runs a modal loop (OK, Browse).
void PostClick(HWND dialog, int id);
// A child window (any depth) whose text contains `text`; null when none does.
HWND FindChildWithText(HWND parent, const std::string& text);

// Makes Wine's handler of web addresses a recorder: each page the shell is asked to open is
// appended to the log; the prefix's own handler comes back at the end.
class BrowserRecorder {
public:
    BrowserRecorder();
    ~BrowserRecorder();
    BrowserRecorder(const BrowserRecorder&) = delete;
    BrowserRecorder& operator=(const BrowserRecorder&) = delete;
    const CallLog& Opened() const { return m_log; }

private:
    CallLog m_log;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

// A stand-in notification area: a window of the shell tray's class in this process that
// records the icons the program adds and removes. A refusing one answers every request with
// failure, as a desktop without a notification area does.
struct TrayRequest {
    DWORD message; // NIM_ADD, NIM_DELETE, ...
    HWND window;
    UINT iconId;
    UINT callbackMessage;
};

class TrayStandIn {
public:
    explicit TrayStandIn(bool accepts = true);
    ~TrayStandIn();
    TrayStandIn(const TrayStandIn&) = delete;
    TrayStandIn& operator=(const TrayStandIn&) = delete;

    // Puts the stand-in before any other notification area (the Wine prefix's own), so that
    // the shell finds it first; called once the program is up.
    void ComeFirst() const;
    const std::vector<TrayRequest>& Requests() const { return m_requests; }
    // Waits, pumping, until `count` requests came; true when they did.
    bool WaitForRequests(size_t count) const;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_window = nullptr;
    bool m_accepts;
    std::vector<TrayRequest> m_requests;
};

// Vantrel.exe under the same Wine as the tests: copied into a folder of its own with the test's
// Vantrel.ini beside it, started, and driven from outside through its control panel's window
// (button clicks and timer messages posted to it), as a user and the system would.
#pragma once

#include <windows.h>

#include <string>

class VantrelProcess {
public:
    VantrelProcess() = default;
    VantrelProcess(const VantrelProcess&) = delete;
    VantrelProcess& operator=(const VantrelProcess&) = delete;
    ~VantrelProcess();

    // Starts the program with this INI text and waits for its control panel. False with a
    // reason in Error() otherwise.
    bool Start(const std::string& iniText);

    HWND Panel() const { return m_panel; }
    HWND Button(int id) const { return GetDlgItem(m_panel, id); }
    // A click of the panel's button as the button reports it to the panel.
    void ClickButton(int id) const;
    // The timer's message, as if the timer had fired.
    void PostTimer(UINT_PTR id) const;
    bool IsRunning() const;
    const std::string& Error() const { return m_error; }

private:
    PROCESS_INFORMATION m_process{};
    HWND m_panel = nullptr;
    std::string m_folder;
    std::string m_error;
};

// Runs the tests' button helper: it presses the primary button at the screen point, holds it for
// holdMs and releases it, from a process of its own. Returns when the helper has ended.
bool HoldButtonFromHelper(POINT screen, DWORD holdMs);

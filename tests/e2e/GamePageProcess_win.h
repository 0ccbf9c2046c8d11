// End-to-end test helpers: start GamePage.exe under the same Wine, find its windows, read its
// log, capture what it shows on the screen, and click or type at it with plain SendInput.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/PixelGeometry.h"
#include "tests/gamepage/PageCanvas.h"

// A path of the build machine ("/work/...") as Wine's Windows programs see it.
std::string WindowsPath(const std::string& hostPath);

// Starts a test program in the folder (its own when empty). Wine on a loaded machine now and then
// fails to create a process at the first attempt, so a failure is tried again a few times. False
// with the reason and Windows' error code in `error` when every attempt failed.
bool StartTestProcess(const std::string& command, const std::string& folder, PROCESS_INFORMATION& process,
                      std::string& error);

class GamePageProcess
{
public:
    GamePageProcess() = default;
    GamePageProcess(const GamePageProcess&) = delete;
    GamePageProcess& operator=(const GamePageProcess&) = delete;
    ~GamePageProcess();

    // Starts the page with these arguments (a log path of its own is added) and waits until it
    // logged its first scene and its window is up. False with a reason in Error() otherwise.
    bool Start(const std::vector<std::string>& args);
    // Runs the page to its end; the exit code, or -1 when it did not end in time.
    int RunToExit(const std::vector<std::string>& args);

    HWND Frame() const { return m_frame; }
    // The first descendant of the frame with this class, or null.
    HWND FindChild(const char* className) const;
    const std::string& Error() const { return m_error; }

    std::vector<std::string> LogLines() const;
    // How many log lines start with the prefix ("press " counts the presses the page received).
    size_t LogLinesStarting(const std::string& prefix) const;
    // Waits for a log line holding the text (given after the first `after` lines); true when seen.
    bool WaitForLogLine(const std::string& text, size_t after = 0) const;
    // Puts the page in front until it logs the program's zoom reset (Ctrl+0); true when it came.
    // The program resets only a page in front, and its panel may take the front as it comes up,
    // after the test brought the page forward.
    bool KeepInFrontUntilZoomReset() const;

    // The window rectangles on the screen.
    RECT FrameRect() const;
    RECT ChildRect(HWND child) const;

private:
    bool Launch(const std::vector<std::string>& args);

    PROCESS_INFORMATION m_process{};
    HWND m_frame = nullptr;
    std::string m_logPath;
    std::string m_error;
};

// Captures a rectangle of the screen, as shown, into the canvas layout; the caller brings the
// window to the front first.
bool CaptureScreenRect(const RECT& rect, PagePixels& pixels);

// Presses and releases the primary button at the screen point.
void ClickScreenPoint(POINT screen);
// Ctrl+0 as four key events.
void SendCtrlZero();

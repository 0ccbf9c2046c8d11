// The control panel run modally inside a test process: the script runs once the panel is up,
// with the monitor timer stopped so that only the test repaints, and ends the panel itself (a
// failed assertion ends it too).
// Pixels are read from the screen as shown, beside the program's own resource bitmaps.
#pragma once

#include <windows.h>

#include <functional>

#include "panel/CBaseTemplateDlg_win.h"
#include "tests/gamepage/PageCanvas.h"

class ScriptedPanel : public CBaseTemplateDlg {
public:
    explicit ScriptedPanel(std::function<void(ScriptedPanel&)> script) : m_script(std::move(script)) {}

    BOOL OnInitDialog() override;
    // The script's stage: 0 at its first run; each NextStage runs it again, once the messages
    // posted before have been handled.
    int Stage() const { return m_stage; }
    void NextStage();

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::function<void(ScriptedPanel&)> m_script;
    int m_stage = 0;
};

// Dispatches this thread's messages for a while (the screen shows what was painted after it).
void PumpFor(DWORD ms);
// Dispatches this thread's messages until the condition holds or the time is up; its last value.
bool PumpUntil(const std::function<bool()>& condition, DWORD limitMs);
// Paints the window and its children now and lets the screen catch up.
void RepaintNow(HWND window);
// The client area of a window as the screen shows it.
PagePixels ClientPixels(HWND window);
// A bitmap of the program's resources, top-down.
PagePixels ResourcePixels(UINT id);
// Pixels of `shown` from (x, y) that differ from `expected` placed there, counted over the
// part of `expected` that lies inside `shown`; by default the whole of `expected`, else the
// part of it from (sourceX, sourceY) of width x height.
int DifferingPixels(const PagePixels& shown, int x, int y, const PagePixels& expected, int sourceX = 0, int sourceY = 0,
                    int width = -1, int height = -1);

// CBaseTemplateDlg: the control panel, dialog 102 on skin 156. It owns the engine, the game
// screen reader and the hint display, and hosts every handler of the program: its start and end
// (CBaseTemplateDlg_win.cpp), the timers and play cycles (PlayCycles_win.cpp), the commands,
// menus and tray icon (PanelCommands_win.cpp), Expand/Collapse (ExpandCollapse_win.cpp) and the
// game statistics (GameStatistics_win.cpp). User-interface thread only.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include "engine/Engine.h"
#include "framework/COleDateTime.h"
#include "framework/CString.h"
#include "panel/CSkinDialog_win.h"
#include "panel/PanelLayout.h"
#include "panel/ZorvoDisplay_win.h"
#include "screen/GameScreen.h"

// The panel's timers.
enum : UINT_PTR {
    IDT_TRAY = 103,
    IDT_MONITOR = 104,
    IDT_AUTOPLAY = 105,
    IDT_PLAY_TIME = 106,
    IDT_ELAPSED = 107,
    IDT_SHOW_ELAPSED = 108,
    IDT_FOREGROUND = 109,
    IDT_WAIT_HINT = 110,
    IDT_WAIT_PLAY = 112,
};
// The notification-area icon's callback message.
constexpr UINT WM_TRAYNOTIFY = WM_USER + 25;

// Filled by the panel's initialisation.
extern HICON g_hIconBrowse;
extern HICON g_hIconTestSound;
extern NOTIFYICONDATAA g_trayIconData;

class CBaseTemplateDlg : public CSkinDialog {
public:
    explicit CBaseTemplateDlg(CWnd* parent = nullptr);
    ~CBaseTemplateDlg() override;

    BOOL OnInitDialog() override;
    // Enter: nothing (the owner-drawn buttons are never the default button). Esc: the close path.
    void OnOK() override;
    void OnCancel() override;

    // Start and end (CBaseTemplateDlg_win.cpp).
    static void FillEmptyState();
    void LoadSettings();
    // Topmost when "AlwaysOnTop:" is set, else not topmost; position and size unchanged.
    void ApplyTopmost();
    void OnPaint();
    HCURSOR OnQueryDragIcon() const { return m_hIcon; }
    void OnClose();

    // Expand/Collapse (ExpandCollapse_win.cpp).
    void OnExpandCollapse();

    // Game statistics (GameStatistics_win.cpp).
    void UpdateStatistics(CString state);

    // Timers and play cycles (PlayCycles_win.cpp).
    void OnTimer(UINT_PTR id);
    void MonitorCycle();
    void MonitorStep();
    void AutoPlayCycle();
    void AutoPlayStep();
    void OnAutoPlay();
    // The cycles' internal stop: switches auto-play off, nothing when it is off already.
    void StopAutoPlay();
    void OnShowHint();
    void OnPlayHint();
    void ArmPlayTimeTimer();
    void PollHintWorker();
    void PollPlayWorker();
    void ShowElapsedTime();
    void ForegroundWatch();

    // Commands, menus and the tray icon (PanelCommands_win.cpp).
    void OnSysCommand(UINT id, LPARAM lParam);
    // Timer 103: the panel goes to the notification area.
    void MinimizeToTray();
    LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);
    // The shell's "TaskbarCreated": the notification area was made anew.
    void OnTaskbarCreated();
    void OnTrayRestore();
    // The tray menu's Exit (the framework's application-exit command).
    void OnTrayExit();
    void OnProgramOptions();
    void OnAbout();
    void OnGamePage();
    void OnBugReport();
    void OnRequestAFeature();
    void OnReferAZorvo();
    void OnHelpFile();
    void OnForum();

    Engine m_engine;
    GameScreen m_gameScreen;
    ZorvoDisplay m_display;
    HICON m_hIcon = nullptr;
    bool m_showElapsed = false;
    bool m_readyForMove = false;
    COleDateTime m_autoPlayStart;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // The panel's message map.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    bool OnCommand(UINT id);
    // Lays out the buttons and, above 96 DPI, enlarges the display and the panel.
    void PlaceControls();
    // Waits, bounded, until the engine's worker has finished, before the panel ends.
    static void WaitForWorker();
    // One of the panel's modal dialogs (Program options, About) is open (PanelCommands_win.cpp).
    static bool ModalDialogOpen();
    // The registered "TaskbarCreated" message.
    UINT m_taskbarCreated = 0;
};

// CWinApp: the application object. The program defines one static instance; the framework's
// WinMain (AppMain_win.cpp) calls its InitInstance and ends the process with ExitInstance's
// code when InitInstance returns FALSE (a dialog program), else after the message loop.
#pragma once

#include <windows.h>

class CWnd;

// The framework's command ids that the application object handles.
constexpr UINT ID_APP_EXIT = 0xE141;
constexpr UINT ID_HELP = 0xE146;

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // The application's command map: ID_APP_EXIT asks the main window to close, ID_HELP goes
    // to OnHelp. True when the command was handled.
    virtual bool OnCmdMsg(UINT id);
    // The program ships no help file: the help command has nothing to open.
    virtual void OnHelp() {}

    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
// The framework has no ActiveX container; kept as the start-up call the program makes.
void AfxEnableControlContainer();

// The framework's program entry: common controls ready, then the application object's start.
#include <windows.h>

#include <commctrl.h>

#include "framework/CWinApp_win.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp* application = AfxGetApp();
    if (!application)
        return 1;
    if (application->InitInstance()) {
        MSG message;
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return application->ExitInstance();
}

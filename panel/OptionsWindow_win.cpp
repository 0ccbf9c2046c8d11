// Vantrel.exe's start: loads the option set from Vantrel.ini beside the program and shows it
// in a plain window, the path that the control panel will take on start.
#include <windows.h>

#include "settings/CConfig.h"
#include "settings/OptionSet.h"
#include "settings/SettingsLoader.h"

namespace {

constexpr char WindowClassName[] = "VantrelOptionsWindow";

CString DescribeOptionSet(const char* iniPath)
{
    CString text;
    text.Format("Settings file: %s\r\n\r\n"
                "PlaySpeed: %d\r\nAlwaysHint: %d\r\nMinimizeToTray: %d\r\nAlwaysOnTop: %d\r\n"
                "AlwaysPlayAgain: %d\r\nPlayTime: %d\r\nPlaySoundOnStart: %d\r\nSoundFile: %.200s\r\n"
                "firstgroup: %d\r\nplayers: %d\r\ncashoffer: %d\r\nusecard: %d\r\nBail: %d\r\ncontinue: %d",
                iniPath[0] ? iniPath : "(program path too long: defaults in use)", g_playSpeed, g_alwaysHint,
                g_minimizeToTray, g_alwaysOnTop, g_alwaysPlayAgain, g_playTime, g_playSoundOnStart,
                g_soundFile.c_str(), g_firstGroup, g_players, g_cashOffer, g_useCard, g_bail, g_continue);
    return text;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    CConfig config;
    LoadOptionSet(config);
    CString text = DescribeOptionSet(config.Path());

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClassName;
    RegisterClassA(&windowClass);

    HWND window = CreateWindowA(WindowClassName, "Vantrel", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                CW_USEDEFAULT, CW_USEDEFAULT, 420, 360, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    HWND label = CreateWindowA("STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT, 12, 12, 390, 300, window, nullptr,
                               instance, nullptr);
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

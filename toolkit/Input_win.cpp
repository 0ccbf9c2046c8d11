#include "toolkit/Input_win.h"

#include <cstdlib>

#include "toolkit/Geometry_win.h"
#include "toolkit/InputMath.h"

namespace {

int DrawRandom() { return std::rand(); }

bool ButtonsSwapped() { return GetSystemMetrics(SM_SWAPBUTTON) != 0; }

void SendMouseRecord(LONG dx, LONG dy, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Press and release where the pointer is, held for 8 to 15 ms.
void PressAndRelease(const MouseButtonFlags& flags)
{
    SendMouseRecord(0, 0, flags.down);
    Sleep(ClickHoldMs(DrawRandom()));
    SendMouseRecord(0, 0, flags.up);
}

} // namespace

void MoveMouseAbs(int x, int y)
{
    const RECT screen = VirtualScreenRect();
    SendMouseRecord(AbsoluteMouseCoordinate(x, screen.left, screen.right - screen.left),
                    AbsoluteMouseCoordinate(y, screen.top, screen.bottom - screen.top),
                    MouseMoveFlag | MouseAbsoluteFlag | MouseVirtualDeskFlag);
}

bool ClickInRect(HWND window, int x1, int y1, int x2, int y2, int button, bool restore, bool doubleClick,
                 DWORD restoreDelayMs, DWORD moveDelayMs)
{
    MouseButtonFlags flags;
    if (!FlagsOfClickButton(EffectiveClickButton(button, ButtonsSwapped()), flags))
        return false;
    PixelPoint drawn;
    if (!PickClickPoint(x1, y1, x2, y2, DrawRandom, drawn))
        return false;
    if (!IsWindow(window))
        return false;

    POINT userPosition{};
    if (restore)
        GetCursorPos(&userPosition);

    POINT target{drawn.x, drawn.y};
    WindowPointToScreen(window, target);
    MoveMouseAbs(target.x, target.y);
    Sleep(moveDelayMs);

    PressAndRelease(flags);
    if (doubleClick) {
        Sleep(10);
        PressAndRelease(flags);
    }

    if (restore) {
        Sleep(restoreDelayMs);
        MoveMouseAbs(userPosition.x, userPosition.y);
    }
    return true;
}

void ClickWindowArea(HWND window, int x1, int y1, int x2, int y2, int button, bool restore, DWORD restoreDelayMs,
                     DWORD moveDelayMs)
{
    ClickInRect(window, x1, y1, x2, y2, button, restore, false, restoreDelayMs, moveDelayMs);
}

bool IsMouseButtonDown(int which)
{
    // The key state is negative, its high bit set, while the key is down.
    return GetAsyncKeyState(MouseButtonKey(which, ButtonsSwapped())) < 0;
}

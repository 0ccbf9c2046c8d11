// HoldButton.exe <x> <y> <milliseconds>: puts the pointer on the screen point, presses the primary
// button, holds it for the time and releases it. The tests' stand-in for a user holding the button.
#include <windows.h>

#include <cstdlib>

namespace {

void SendButton(DWORD flag)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    SendInput(1, &input, sizeof(input));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const DWORD holdMs = static_cast<DWORD>(std::atoi(argv[3]));
    SetCursorPos(x, y);
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    SendButton(swapped ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    Sleep(holdMs);
    SendButton(swapped ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    return 0;
}

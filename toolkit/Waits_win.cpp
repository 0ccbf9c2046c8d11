#include "toolkit/Waits_win.h"

#include <mmsystem.h>

#include <chrono>

namespace {

using WaitClock = std::chrono::steady_clock;

// Asks the system timer for 1 ms resolution during a wait, so that the wait's own timeout does
// not end a whole timer tick (about 16 ms by default) after the deadline.
class FineTimerResolution {
public:
    FineTimerResolution() : m_raised(timeBeginPeriod(1) == TIMERR_NOERROR) {}
    ~FineTimerResolution()
    {
        if (m_raised)
            timeEndPeriod(1);
    }
    FineTimerResolution(const FineTimerResolution&) = delete;
    FineTimerResolution& operator=(const FineTimerResolution&) = delete;

private:
    bool m_raised;
};

} // namespace

bool PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

void WaitPumping(DWORD ms)
{
    if (ms == 0)
        return;
    FineTimerResolution fineTimer;
    const WaitClock::time_point deadline = WaitClock::now() + std::chrono::milliseconds(ms);
    while (PumpMessages()) {
        const WaitClock::duration left = deadline - WaitClock::now();
        if (left <= WaitClock::duration::zero())
            return;
        // Rounded up, so that the last part of a millisecond does not spin.
        const auto leftMs = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(leftMs), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

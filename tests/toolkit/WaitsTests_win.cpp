#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

#include "TestWindows_win.h"
#include "toolkit/Waits_win.h"

namespace {

class WaitWindow : public ::testing::Test {
protected:
    WaitWindow() : m_window("VantrelTestWaits", "Waits", WS_POPUP, 0, 0, 10, 10) {}
    void SetUp() override
    {
        ASSERT_NE(m_window.Handle(), nullptr);
        PumpMessages();
    }

    static bool QueueHolds(UINT message)
    {
        MSG waiting;
        return PeekMessageA(&waiting, nullptr, message, message, PM_NOREMOVE) != FALSE;
    }

    TestWindow m_window;
};

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

} // namespace

TEST_F(WaitWindow, PumpMessagesDispatchesWhatIsWaitingAndReturns)
{
    for (int i = 0; i < 3; ++i)
        PostMessageA(m_window.Handle(), WM_APP, 0, 0);
    EXPECT_TRUE(PumpMessages());
    EXPECT_EQ(m_window.AppMessages(), 3);
    EXPECT_FALSE(QueueHolds(WM_APP));
}

TEST_F(WaitWindow, ZeroReturnsAtOnceWithoutPumping)
{
    PostMessageA(m_window.Handle(), WM_APP, 0, 0);
    WaitPumping(0);
    EXPECT_EQ(m_window.AppMessages(), 0);
    EXPECT_TRUE(QueueHolds(WM_APP));
}

TEST_F(WaitWindow, DispatchesMessagesThatArriveDuringTheWait)
{
    // A timer that comes due during the wait, and a message posted from another thread.
    SetTimer(m_window.Handle(), 1, 20, nullptr);
    std::thread poster([window = m_window.Handle()] {
        Sleep(30);
        PostMessageA(window, WM_APP, 0, 0);
    });
    const Clock::time_point start = Clock::now();
    WaitPumping(300);
    const long long waited = MsSince(start);
    poster.join();
    KillTimer(m_window.Handle(), 1);
    EXPECT_GE(m_window.TimerMessages(), 1);
    EXPECT_EQ(m_window.AppMessages(), 1);
    EXPECT_GE(waited, 300);
}

TEST_F(WaitWindow, LastsAtLeastItsTime)
{
    for (DWORD ms : {1u, 50u}) {
        const Clock::time_point start = Clock::now();
        WaitPumping(ms);
        EXPECT_GE(MsSince(start), static_cast<long long>(ms));
    }
}

TEST_F(WaitWindow, AQuitRequestEndsTheWaitAndStaysQueued)
{
    PostMessageA(m_window.Handle(), WM_APP, 0, 0);
    PostQuitMessage(7);
    const Clock::time_point start = Clock::now();
    WaitPumping(20000);
    EXPECT_LT(MsSince(start), 20000);
    EXPECT_EQ(m_window.AppMessages(), 1);
    MSG quit;
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
}

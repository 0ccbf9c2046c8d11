#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "TestWindows_win.h"
#include "toolkit/Geometry_win.h"
#include "toolkit/Input_win.h"

namespace {

// Swaps the system's mouse buttons for its lifetime and puts the earlier setting back, also
// when the test fails.
class SwappedButtons {
public:
    SwappedButtons() : m_wereSwapped(SwapMouseButton(TRUE) != FALSE) {}
    ~SwappedButtons() { SwapMouseButton(m_wereSwapped ? TRUE : FALSE); }
    SwappedButtons(const SwappedButtons&) = delete;
    SwappedButtons& operator=(const SwappedButtons&) = delete;

private:
    bool m_wereSwapped;
};

void SendButton(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// A window in front that records the button messages it receives.
class ClickTarget : public ::testing::Test {
protected:
    ClickTarget() : m_target("VantrelTestClickTarget", "Click target", TestTopLevelStyle, 300, 200, 500, 400) {}

    void SetUp() override
    {
        ASSERT_NE(m_target.Handle(), nullptr);
        // Above the windows that tests running meanwhile put on the screen.
        SetWindowPos(m_target.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(m_target.Handle());
        SetCursorPos(40, 30);
        PumpUntil([] { return false; }, 50);
    }

    HWND Target() const { return m_target.Handle(); }
    const std::vector<MouseButtonMessage>& Messages() const { return m_target.MouseMessages(); }
    bool WaitForMessages(std::size_t count)
    {
        return PumpUntil([&] { return m_target.MouseMessages().size() >= count; });
    }
    static POINT Cursor()
    {
        POINT point{};
        GetCursorPos(&point);
        return point;
    }

    TestWindow m_target;
};

// Records the button events that reach the system's low-level mouse hook, as they were sent,
// before the system's button swap. The hook lives on a thread of its own that pumps its calls.
class SentButtonRecorder {
public:
    SentButtonRecorder()
    {
        s_recorder = this;
        m_thread = std::thread([this] { Run(); });
        while (!m_ready.load())
            Sleep(1);
    }
    ~SentButtonRecorder()
    {
        PostThreadMessageA(m_threadId.load(), WM_QUIT, 0, 0);
        m_thread.join();
        s_recorder = nullptr;
    }
    SentButtonRecorder(const SentButtonRecorder&) = delete;
    SentButtonRecorder& operator=(const SentButtonRecorder&) = delete;

    bool Installed() const { return m_installed.load(); }

    std::vector<UINT> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }

    // Pumps the calling thread too until count events have arrived or a few seconds passed.
    std::vector<UINT> WaitForEvents(std::size_t count)
    {
        PumpUntil([&] { return Events().size() >= count; });
        return Events();
    }

private:
    void Run()
    {
        m_threadId = GetCurrentThreadId();
        MSG message;
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue, for the quit
        HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, HookProc, GetModuleHandleA(nullptr), 0);
        m_installed = hook != nullptr;
        m_ready = true;
        while (GetMessageA(&message, nullptr, 0, 0) > 0)
            DispatchMessageA(&message);
        if (hook)
            UnhookWindowsHookEx(hook);
    }

    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && wParam != WM_MOUSEMOVE && s_recorder) {
            std::lock_guard<std::mutex> lock(s_recorder->m_mutex);
            s_recorder->m_events.push_back(static_cast<UINT>(wParam));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static SentButtonRecorder* s_recorder;
    std::thread m_thread;
    std::atomic<DWORD> m_threadId{0};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_installed{false};
    std::mutex m_mutex;
    std::vector<UINT> m_events;
};

SentButtonRecorder* SentButtonRecorder::s_recorder = nullptr;

std::vector<UINT> MessageKinds(const std::vector<MouseButtonMessage>& messages)
{
    std::vector<UINT> kinds;
    for (const MouseButtonMessage& m : messages)
        kinds.push_back(m.message);
    return kinds;
}

} // namespace

// The pixels near the virtual screen's edges, where a coordinate scaled a little short lands one
// pixel before the one meant, and its middle.
TEST(MoveMouseAbs, PutsThePointerOnThePixelMeant)
{
    const RECT screen = VirtualScreenRect();
    const POINT middle{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2};
    const POINT targets[] = {
        {screen.left, screen.top},
        {screen.left + 1, screen.top + 1},
        {screen.left + 2, screen.top + 7},
        {screen.left + 39, screen.top + 1},
        {middle.x, middle.y},
        {screen.right - 2, screen.bottom - 2},
        {screen.right - 1, screen.bottom - 1},
    };
    for (const POINT& target : targets) {
        SetCursorPos(middle.x + 100, middle.y + 100);
        MoveMouseAbs(target.x, target.y);
        POINT cursor{};
        PumpUntil([&] { return GetCursorPos(&cursor) && cursor.x == target.x && cursor.y == target.y; }, 2000);
        EXPECT_EQ(cursor.x, target.x) << target.x << "," << target.y;
        EXPECT_EQ(cursor.y, target.y) << target.x << "," << target.y;
    }
}

TEST_F(ClickTarget, ClickLandsAtTheDrawnPointAndThePointerStaysThere)
{
    ASSERT_TRUE(ClickInRect(Target(), 100, 200, 101, 201, 0, false, false, 0, 0));
    ASSERT_TRUE(WaitForMessages(2));
    const POINT expected = ClientPointOfWindowPoint(Target(), 100, 200);
    EXPECT_EQ(MessageKinds(Messages()), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    for (const MouseButtonMessage& m : Messages())
        EXPECT_EQ(m.client, expected);
    EXPECT_EQ(Cursor(), ScreenPointOfWindowPoint(Target(), 100, 200));
}

TEST_F(ClickTarget, EveryPointOfTheRectangleButItsFarEdgesCanBeHit)
{
    // A 3 x 2 rectangle: after enough clicks each of its six points has been hit and nothing
    // else; the column x = 23 and the row y = 42 never are.
    srand(7);
    std::vector<POINT> hits;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(ClickInRect(Target(), 20, 40, 23, 42, 0, false, false, 0, 0));
        ASSERT_TRUE(WaitForMessages(2 * (i + 1)));
        hits.push_back(Messages().back().client);
    }
    const POINT origin = ClientPointOfWindowPoint(Target(), 0, 0);
    bool seen[3][2] = {};
    for (const POINT& hit : hits) {
        const int x = hit.x - origin.x;
        const int y = hit.y - origin.y;
        ASSERT_TRUE(x >= 20 && x <= 22 && y >= 40 && y <= 41) << x << "," << y;
        seen[x - 20][y - 40] = true;
    }
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y)
            EXPECT_TRUE(seen[x][y]) << 20 + x << "," << 40 + y;
    }
}

TEST_F(ClickTarget, RestorePutsThePointerBack)
{
    const POINT start{1234, 876};
    SetCursorPos(start.x, start.y);
    ASSERT_TRUE(ClickInRect(Target(), 50, 60, 51, 61, 0, true, false, 5, 0));
    ASSERT_TRUE(WaitForMessages(2));
    EXPECT_EQ(Messages().front().client, ClientPointOfWindowPoint(Target(), 50, 60));
    EXPECT_EQ(Cursor(), start);
}

TEST_F(ClickTarget, DoubleClickIsDownUpDownUp)
{
    ASSERT_TRUE(ClickInRect(Target(), 10, 10, 11, 11, 0, false, true, 0, 0));
    ASSERT_TRUE(WaitForMessages(4));
    EXPECT_EQ(MessageKinds(Messages()),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(ClickTarget, ClickWindowAreaClicksOnce)
{
    ClickWindowArea(Target(), 200, 100, 201, 101, 0, false, 0, 0);
    ASSERT_TRUE(WaitForMessages(2));
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(MessageKinds(Messages()), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(Messages().front().client, ClientPointOfWindowPoint(Target(), 200, 100));
}

TEST_F(ClickTarget, NoClickForAnEmptyRectangleAGoneWindowOrAnUnknownButton)
{
    HWND goneHandle;
    {
        TestWindow gone("VantrelTestClickTarget", "Gone", TestTopLevelStyle, 10, 10, 500, 500);
        goneHandle = gone.Handle();
    }
    ASSERT_FALSE(IsWindow(goneHandle));
    struct Case {
        const char* name;
        HWND window;
        int x1, y1, x2, y2, button;
    };
    const Case cases[] = {
        {"zero width", Target(), 10, 10, 10, 20, 0},   {"zero height", Target(), 10, 10, 20, 10, 0},
        {"inverted", Target(), 30, 30, 20, 40, 0},     {"window gone", goneHandle, 10, 10, 20, 20, 0},
        {"button 3", Target(), 10, 10, 20, 20, 3},     {"button -1", Target(), 10, 10, 20, 20, -1},
    };
    const POINT start = Cursor();
    for (const Case& c : cases)
        EXPECT_FALSE(ClickInRect(c.window, c.x1, c.y1, c.x2, c.y2, c.button, true, false, 0, 0)) << c.name;
    PumpUntil([] { return false; }, 100);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Cursor(), start);
}

TEST_F(ClickTarget, ButtonsSendTheirFlagsAndSwappedButtonsTradeLeftAndRight)
{
    struct Case {
        bool swap;
        int button;
        UINT down, up;
    };
    const Case cases[] = {
        {false, 0, WM_LBUTTONDOWN, WM_LBUTTONUP}, {false, 1, WM_RBUTTONDOWN, WM_RBUTTONUP},
        {false, 2, WM_MBUTTONDOWN, WM_MBUTTONUP}, {true, 0, WM_RBUTTONDOWN, WM_RBUTTONUP},
        {true, 1, WM_LBUTTONDOWN, WM_LBUTTONUP},  {true, 2, WM_MBUTTONDOWN, WM_MBUTTONUP},
    };
    SentButtonRecorder recorder;
    ASSERT_TRUE(recorder.Installed());
    std::size_t sent = 0;
    for (const Case& c : cases) {
        // Restored at the end of each case, also when an assertion ends the test.
        std::unique_ptr<SwappedButtons> swapped(c.swap ? new SwappedButtons : nullptr);
        ASSERT_TRUE(ClickInRect(Target(), 100, 100, 101, 101, c.button, false, false, 0, 0));
        sent += 2;
        const std::vector<UINT> events = recorder.WaitForEvents(sent);
        ASSERT_EQ(events.size(), sent) << "button " << c.button << " swapped " << c.swap;
        EXPECT_EQ(events[sent - 2], c.down) << "button " << c.button << " swapped " << c.swap;
        EXPECT_EQ(events[sent - 1], c.up) << "button " << c.button << " swapped " << c.swap;
    }
}

TEST_F(ClickTarget, IsMouseButtonDownFollowsAnInjectedPress)
{
    struct Case {
        bool swap;
        DWORD down, up;
        int pressed; // the IsMouseButtonDown argument that reads this button
    };
    const Case cases[] = {
        {false, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0},
        {false, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 1},
        {true, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0},
        {true, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<SwappedButtons> swapped(c.swap ? new SwappedButtons : nullptr);
        SendButton(c.down);
        const bool pressedDown = IsMouseButtonDown(c.pressed);
        const bool otherDown = IsMouseButtonDown(1 - c.pressed);
        SendButton(c.up);
        const bool pressedAfterRelease = IsMouseButtonDown(c.pressed);
        EXPECT_TRUE(pressedDown) << "swapped " << c.swap << " which " << c.pressed;
        EXPECT_FALSE(otherDown) << "swapped " << c.swap << " which " << c.pressed;
        EXPECT_FALSE(pressedAfterRelease) << "swapped " << c.swap << " which " << c.pressed;
    }
    PumpUntil([] { return false; }, 50);
}

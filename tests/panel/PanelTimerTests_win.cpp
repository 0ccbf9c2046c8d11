// The control panel's timers in this process, their messages sent as the system sends them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "framework/COleDateTime.h"
#include "tests/panel/PanelHarness_win.h"

namespace {

constexpr double SecondsPerDay = 86400.0;

// The elapsed auto-play time in slot 1: nothing while the first minute after start runs (its
// timer has not fired), then the time since auto-play was switched on, whole days left out.
TEST(ControlPanelTimers, TheElapsedTimeShowsOnlyOnceTheFirstMinuteIsOver)
{
    ScriptedPanel panel([](ScriptedPanel& p) {
        // Auto-play switched on 1 day, 2 hours, 3 minutes and 4 seconds ago.
        p.m_autoPlayStart =
            COleDateTime(COleDateTime::GetCurrentTime().m_dt - 1.0 - (2 * 3600 + 3 * 60 + 4) / SecondsPerDay);
        for (int tick = 0; tick < 3; ++tick)
            p.SendMessage(WM_TIMER, IDT_ELAPSED);
        EXPECT_STREQ(p.m_text[1], "");

        p.SendMessage(WM_TIMER, IDT_SHOW_ELAPSED);
        p.SendMessage(WM_TIMER, IDT_ELAPSED);
        // A second may pass between setting the start and the tick.
        const std::string shown = static_cast<const char*>(p.m_text[1]);
        EXPECT_TRUE(shown == "02:03:04" || shown == "02:03:05") << shown;
        p.EndDialog(IDOK);
    });
    panel.DoModal();
}

} // namespace

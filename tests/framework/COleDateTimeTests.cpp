#include <gtest/gtest.h>

#include "framework/COleDateTime.h"

namespace {

TEST(COleDateTime, CountsDaysFromTheEndOf1899)
{
    EXPECT_DOUBLE_EQ(COleDateTime(1899, 12, 30, 0, 0, 0).m_dt, 0.0);
    EXPECT_DOUBLE_EQ(COleDateTime(1970, 1, 1, 0, 0, 0).m_dt, 25569.0);
    EXPECT_DOUBLE_EQ(COleDateTime(2000, 3, 1, 18, 0, 0).m_dt, 36586.75);
    EXPECT_EQ(COleDateTime().m_status, COleDateTime::valid);
}

TEST(COleDateTimeSpan, FormatsHoursMinutesAndSecondsOfTheDifference)
{
    struct Case {
        COleDateTime from, to;
        const char* text;
    } cases[] = {
        {COleDateTime(2026, 12, 12, 23, 59, 58), COleDateTime(2026, 12, 13, 1, 2, 3), "01:02:05"},
        {COleDateTime(2026, 1, 1, 0, 0, 0), COleDateTime(2026, 1, 1, 0, 0, 9), "00:00:09"},
        // Whole days are not shown.
        {COleDateTime(2026, 1, 1, 10, 0, 0), COleDateTime(2026, 1, 2, 11, 30, 0), "01:30:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((c.to - c.from).Format("%H:%M:%S"), c.text);
    EXPECT_EQ(COleDateTimeSpan(1.0 / 24).Format("%H h, 100%%"), "01 h, 100%");
}

TEST(COleDateTime, CurrentTimeIsAfterThisCodeWasWritten)
{
    EXPECT_GT(COleDateTime::GetCurrentTime().m_dt, COleDateTime(2026, 1, 1, 0, 0, 0).m_dt);
}

} // namespace

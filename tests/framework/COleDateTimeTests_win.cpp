// COleDateTime where the platform's header comes first, as in the panel's play cycles.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/COleDateTime.h"

namespace {

TEST(COleDateTime, CurrentTimeIsThePlatformsLocalTime)
{
    SYSTEMTIME local;
    GetLocalTime(&local);
    const COleDateTime platform(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond);
    const COleDateTimeSpan apart = COleDateTime::GetCurrentTime() - platform;
    // Read moments apart, each to the whole second.
    EXPECT_LT(apart.m_span * 24 * 3600, 2.0);
    EXPECT_GT(apart.m_span * 24 * 3600, -1.0);
}

} // namespace

// The play cycles' portable rules as tables: the timer periods, hold-to-stop and the foreground
// watch over sequences of samples.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "panel/ForegroundWatchState.h"
#include "panel/HoldToStop.h"
#include "panel/PlayTimers.h"

TEST(AutoPlayPeriod, ThreeHundredOneMillisecondsPerSpeedStep)
{
    EXPECT_EQ(AutoPlayPeriodMs(1), 301u);
    EXPECT_EQ(AutoPlayPeriodMs(4), 1204u);
    EXPECT_EQ(AutoPlayPeriodMs(10), 3010u);
}

TEST(PlayTimeLimit, HoursByOptionNeverStopKillsOthersLeave)
{
    struct Case {
        int playTime;
        PlayTimeAction action;
        std::uint32_t periodMs;
    };
    const Case cases[] = {
        {0, PlayTimeAction::Arm, 3600000},  {1, PlayTimeAction::Arm, 7200000},  {2, PlayTimeAction::Arm, 14400000},
        {3, PlayTimeAction::Arm, 28800000}, {4, PlayTimeAction::Arm, 57600000}, {5, PlayTimeAction::Arm, 86400000},
        {6, PlayTimeAction::Kill, 0},       {7, PlayTimeAction::Leave, 0},      {-1, PlayTimeAction::Leave, 0},
    };
    for (const Case& c : cases) {
        const PlayTimeLimit limit = PlayTimeLimitFor(c.playTime);
        EXPECT_EQ(limit.action, c.action) << c.playTime;
        EXPECT_EQ(limit.periodMs, c.periodMs) << c.playTime;
    }
}

namespace {

struct HoldSample {
    std::uint32_t now;
    bool held;
    PixelPoint cursor;
    bool stops;
};

struct HoldCase {
    const char* name;
    std::vector<HoldSample> samples;
};

class HoldToStopSequence : public ::testing::TestWithParam<HoldCase> {};

// The ticks of speed 10 (3010 ms) and speed 4 (1204 ms) after the first at 500 ms.
const HoldCase HoldCases[] = {
    {"OneSampledClickAtSlowSpeedDoesNotStop",
     {{500, true, {100, 100}, false},
      {3510, false, {100, 100}, false},
      {6520, true, {100, 100}, false},
      {9530, false, {100, 100}, false}}},
    {"NextHoldNearThePreviousPointCountsFromItsFirstTick",
     {{500, true, {100, 100}, false},
      {1704, false, {100, 100}, false},
      {2908, true, {105, 100}, false},
      {4112, true, {105, 100}, false},
      {5316, true, {105, 100}, false},
      {6520, true, {105, 100}, true}}},
    {"StillHoldStopsAfterThreeSeconds",
     {{500, true, {10, 10}, false},
      {1704, true, {10, 10}, false},
      {2908, true, {10, 10}, false},
      {4112, true, {10, 10}, true}}},
    {"FifteenPixelsCountsAsStill",
     {{500, true, {10, 10}, false}, {2000, true, {19, 22}, false}, {3500, true, {25, 10}, true}}},
    {"ALargerMoveStartsAgainFromTheNewPoint",
     {{500, true, {10, 10}, false},
      {2000, true, {26, 10}, false},
      {3500, true, {26, 10}, false},
      {5000, true, {26, 10}, true}}},
    {"AReleaseSeenByATickStartsAgain",
     {{500, true, {10, 10}, false},
      {2500, false, {10, 10}, false},
      {3000, true, {10, 10}, false},
      {5999, true, {10, 10}, false},
      {6000, true, {10, 10}, true}}},
    {"TheTickCounterWraps",
     {{0xFFFFFC18u, true, {10, 10}, false}, {1999, true, {10, 10}, false}, {2000, true, {10, 10}, true}}},
};

} // namespace

TEST_P(HoldToStopSequence, StopsExactlyWhereExpected)
{
    HoldToStop hold;
    int tick = 0;
    for (const HoldSample& s : GetParam().samples) {
        EXPECT_EQ(hold.Sample(s.now, s.held, s.cursor), s.stops) << "tick " << tick;
        ++tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldToStopSequence, ::testing::ValuesIn(HoldCases),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

TEST(HoldToStop, ResetForgetsAHoldInProgress)
{
    HoldToStop hold;
    EXPECT_FALSE(hold.Sample(0, true, {10, 10}));
    hold.Reset();
    EXPECT_FALSE(hold.Sample(3000, true, {10, 10}));
    EXPECT_TRUE(hold.Sample(6000, true, {10, 10}));
}

namespace {

struct Look {
    bool inFront;
    bool buttonDown;
    bool activate;
    unsigned nextMs;
};

struct ForegroundCase {
    const char* name;
    std::vector<Look> looks;
};

class ForegroundWatchSequence : public ::testing::TestWithParam<ForegroundCase> {};

const ForegroundCase ForegroundCases[] = {
    {"InFrontLooksEveryHalfSecond", {{true, false, false, 500}, {true, false, false, 500}}},
    {"BehindIsActivatedAtTheSecondLook",
     {{true, false, false, 500}, {false, false, false, 3000}, {false, false, true, 500}, {true, false, false, 500}}},
    {"AHeldButtonLeavesTheGameBehind",
     {{false, true, false, 500},
      {false, true, false, 500},
      {false, false, false, 3000},
      {false, true, false, 500},
      {false, false, true, 500}}},
    {"ALookInFrontForgetsTheFirstLookBehind",
     {{false, false, false, 3000}, {true, false, false, 500}, {false, false, false, 3000}, {false, false, true, 500}}},
};

} // namespace

TEST_P(ForegroundWatchSequence, ActsExactlyWhereExpected)
{
    ForegroundWatchState watch;
    int look = 0;
    for (const Look& l : GetParam().looks) {
        const ForegroundDecision d = watch.Look(l.inFront, l.buttonDown);
        EXPECT_EQ(d.activate, l.activate) << "look " << look;
        EXPECT_EQ(d.nextLookMs, l.nextMs) << "look " << look;
        ++look;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForegroundWatchSequence, ::testing::ValuesIn(ForegroundCases),
                         [](const ::testing::TestParamInfo<ForegroundCase>& info) { return info.param.name; });

TEST(ForegroundWatch, ResetForgetsALookBehind)
{
    ForegroundWatchState watch;
    EXPECT_FALSE(watch.Look(false, false).activate);
    watch.Reset();
    const ForegroundDecision d = watch.Look(false, false);
    EXPECT_FALSE(d.activate);
    EXPECT_EQ(d.nextLookMs, ForegroundGraceMs);
}

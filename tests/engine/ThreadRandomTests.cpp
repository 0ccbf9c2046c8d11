#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/EngineSeams.h"
#include "engine/ThreadRandom.h"

TEST(ThreadRandom, DrawsTheWindowsRuntimeSequence)
{
    SeedThreadRandom(1);
    const std::vector<int> expected = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(NextThreadRandom(), value);
}

TEST(ThreadRandom, ReseedingRepeatsTheSequence)
{
    for (unsigned seed : {0u, 7u, 1700000000u, 0xFFFFFFFFu}) {
        SeedThreadRandom(seed);
        const int first = NextThreadRandom();
        const int second = NextThreadRandom();
        EXPECT_GE(first, 0);
        EXPECT_LE(first, 32767);
        SeedThreadRandom(seed);
        EXPECT_EQ(NextThreadRandom(), first) << seed;
        EXPECT_EQ(NextThreadRandom(), second) << seed;
    }
}

// The worker and the user-interface thread each seed and draw at the same time: every draw must
// be the first number of the thread's own seed, whatever the other thread did in between.
TEST(ThreadRandom, EachThreadDrawsFromItsOwnSeed)
{
    const std::time_t seeds[2] = {1, 1700000000};
    int expected[2];
    for (int i = 0; i < 2; ++i)
        expected[i] = DrawAfterSeeding(seeds[i]);
    ASSERT_NE(expected[0], expected[1]);

    std::atomic<int> ready{0};
    std::atomic<int> mismatches{0};
    auto drawMany = [&](int i) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
        }
        for (int k = 0; k < 20000; ++k) {
            if (DrawAfterSeeding(seeds[i]) != expected[i])
                mismatches.fetch_add(1);
        }
    };
    std::thread worker(drawMany, 0);
    drawMany(1);
    worker.join();
    EXPECT_EQ(mismatches.load(), 0);
}

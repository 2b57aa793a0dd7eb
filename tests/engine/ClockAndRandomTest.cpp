/*
 * Checks tick arithmetic, the engine's controllable clock and the seeded random source. The clock
 * tests compare differences between dates and advance time only by stepping frames, so they do not
 * depend on the machine's time. The random test draws many values to probe the range limits, then
 * compares two sources with the same seed.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(Clock, TicksCountFromYearOne) {
    EXPECT_EQ(Clock::FromDate(1970, 1, 1), UnixEpochTicks);
    EXPECT_EQ(Clock::FromDate(2000, 1, 1, 0, 0, 1) - Clock::FromDate(2000, 1, 1), TicksPer::Second);
    EXPECT_EQ(Clock::FromDate(2024, 3, 1) - Clock::FromDate(2024, 2, 28), 2 * TicksPer::Day);  // a leap year
}

TEST(Clock, TheTestClockIsFixedAndMovesWithTheFrames) {
    TestEngine engine;
    const Ticks start = Clock::UtcNow();
    EXPECT_EQ(start, Clock::FromDate(2026, 6, 1, 12, 0, 0));
    engine.Step(60, 1.0f / 60.0f);
    // Sixty float steps of 1/60 do not add up to exactly one second, so a difference of up to 1000
    // ticks, a ten-thousandth of a second, is accepted.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNow() - start), static_cast<double>(TicksPer::Second), 1000.0);
    engine.Clock().SetUtcOffsetMinutes(180);
    EXPECT_EQ(Clock::LocalNow() - Clock::UtcNow(), 3 * TicksPer::Hour);
}

TEST(Random, RangesKeepTheirBoundsAndTheSeedRepeats) {
    RandomSource source(42);
    bool sawZero = false, sawOne = false;
    RandomSource coarse(7);
    for (int i = 0; i < 200000; ++i) {
        const float value = source.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // Integer ranges exclude their upper limit, so this yields 3, 4 or 5, while the float
        // range below may return its maximum.
        const int n = source.Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        const float f = source.Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const float c = coarse.Value();
        sawZero = sawZero || c == 0.0f;
        sawOne = sawOne || c == 1.0f;
    }
    EXPECT_EQ(source.Range(5, 5), 5) << "an empty integer range answers its minimum";
    // A reversed range counts as empty too and answers its first argument.
    EXPECT_EQ(source.Range(9, 2), 9);

    RandomSource a(1), b(1);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Value(), b.Value());
}

// A window nobody touches rests at half rate; any input, or a finger still held, keeps the full rate.
#include <gtest/gtest.h>

#include "engine/window/RestingFrameRate.h"

using namespace engine;

TEST(WindowRestingFrameRate, RestsOnlyAfterSecondsWithoutInputAndNoPointerHeld) {
    struct Case {
        int target;
        double sinceInput;
        bool pointerDown;
        int expected;
    };
    const Case cases[] = {
            {60, 0.0, false, 60},   // just touched
            {60, 2.9, false, 60},   // not yet
            {60, 3.0, false, 30},   // still for three seconds
            {60, 600, false, 30},
            {60, 600, true, 60},    // a finger held still on the screen is play, not rest
            {120, 10, false, 30},
            {24, 10, false, 24},    // a lower rate asked for stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestingFrameRate::For(c.target, c.sinceInput, c.pointerDown), c.expected)
                << c.target << " fps, " << c.sinceInput << " s since input, pointer " << (c.pointerDown ? "down" : "up");
}

/*
 * Checks that stepping three frames advances the frame count to three.
 */
#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

TEST(Engine, StepsFrames) {
    TestEngine engine;
    engine.Step(3);
    EXPECT_EQ(engine::Time::FrameCount(), 3);
}

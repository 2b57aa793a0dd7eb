/*
 * Checks that a logged error fails the running test unless a living ExpectErrors declares it.
 * EXPECT_NONFATAL_FAILURE runs a statement and passes when it yields one non-fatal failure
 * containing the given text.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/app/Log.h"
#include "tests/support/ExpectErrors.h"

using namespace engine;

TEST(TestErrorCheck, AnUnexpectedErrorLineFailsTheRunningTest) {
    EXPECT_NONFATAL_FAILURE(Log::Error("the disk is full"), "unexpected error logged: the disk is full");
}

TEST(TestErrorCheck, InfoAndWarningLinesFailNothing) {
    Log::Info("loaded");
    Log::Warning("running muted");
}

TEST(TestErrorCheck, DeclaredErrorsPassAndAnyOtherStillFails) {
    ExpectErrors expected{"disk is full"};
    Log::Error("Can't save coins: the disk is full");
    Log::Error("Can't save pearls: the disk is full");
    // A declared text need only occur within a message, so both lines count.
    EXPECT_EQ(expected.Count("disk is full"), 2);
    EXPECT_NONFATAL_FAILURE(Log::Error("a different fault"), "unexpected error logged: a different fault");
}

TEST(TestErrorCheck, AnExpectedErrorThatNeverCameFails) {
    // The inner braces end the object's life inside the macro, since its destruction reports the
    // missing error.
    EXPECT_NONFATAL_FAILURE({ ExpectErrors expected{"the disk is full"}; }, "\"the disk is full\", none came");
}

TEST(TestErrorCheck, CapturingTheLogDoesNotHideAnError) {
    EXPECT_NONFATAL_FAILURE(
        {
            LogCapture log;
            Log::Error("hidden fault");
            EXPECT_TRUE(log.Contains("hidden fault"));
        },
        "unexpected error logged: hidden fault");
}

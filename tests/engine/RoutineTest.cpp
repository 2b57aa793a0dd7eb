/*
 * Runs coroutines on a behaviour and checks in which frame each of their steps happens. The host's
 * routines append a text to a shared list as they go, often with the frame number in it, so a test
 * compares that list after stepping the engine by a known number of frames. The fixture leaves the
 * engine at frame 1 with the host active, and the expected numbers count from there. The later
 * tests check what ends a routine: a stop, a disabled or destroyed owner, or an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class RoutineHost : public Behaviour {
public:
    std::vector<std::string> steps;
    bool flag = false;

    Routine FrameSteps(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("frame" + std::to_string(Time::FrameCount()));
            co_await Wait::Frame();
        }
        steps.push_back("done");
    }
    Routine Sleeper(double seconds, bool realtime) {
        steps.push_back("sleep");
        if (realtime)
            co_await Wait::SecondsRealtime(seconds);
        else
            co_await Wait::Seconds(seconds);
        steps.push_back("woke at " + std::to_string(Time::FrameCount()));
    }
    Routine UntilFlag() {
        steps.push_back("waiting");
        // A local of the coroutine, so it lives on while the routine is suspended. It records each
        // call, which lets a test count how often the condition is asked.
        auto raised = [this] {
            steps.push_back("test " + std::to_string(Time::FrameCount()));
            return flag;
        };
        co_await Wait::Until(raised);
        steps.push_back("flag");
    }
    Routine Outer() {
        steps.push_back("outer start");
        // The inner routine runs up to its first wait inside this call, so "sleep" is recorded
        // right after "outer start".
        RoutineHandle inner = StartRoutine(Sleeper(0.05, false));
        co_await Wait::For(inner);
        steps.push_back("outer end");
    }
    Routine Thrower() {
        co_await Wait::Frame();
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.EmptyScene();
        host = GameObject::Create("Host")->AddComponent<RoutineHost>();
        engine.Step();  // frame 1
    }
    TestEngine engine;
    RoutineHost* host = nullptr;
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    host->StartRoutine(host->FrameSteps(2));
    EXPECT_EQ(host->steps, (std::vector<std::string>{"frame1"}));
    // The first step resumes the loop for "frame2"; the second finds the count used up and records
    // "done".
    engine.Step(2);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"frame1", "frame2", "done"}));
}

TEST_F(RoutineTest, SecondsWaitScaledTimeAndRealtimeIgnoresTheScale) {
    Time::SetTimeScale(0.5f);
    host->StartRoutine(host->Sleeper(0.1, false));  // 0.2 s of real time at half speed
    // 11 frames of 0.01 s at half speed make 0.055 s of scaled time, short of 0.1; the next 12
    // bring it to 0.115.
    engine.Step(11, 0.01f);
    EXPECT_EQ(host->steps.size(), 1u);
    engine.Step(12, 0.01f);
    ASSERT_EQ(host->steps.size(), 2u);

    RoutineHost* other = GameObject::Create("Other")->AddComponent<RoutineHost>();
    engine.Step();
    other->StartRoutine(other->Sleeper(0.1, true));
    // The scale is still 0.5. Nine frames make 0.09 s of real time and three more 0.12, where
    // scaled time would only be at 0.06 and the routine still asleep.
    engine.Step(9, 0.01f);
    EXPECT_EQ(other->steps.size(), 1u);
    engine.Step(3, 0.01f);
    EXPECT_EQ(other->steps.size(), 2u);
}

TEST_F(RoutineTest, UntilIsTestedOncePerFrameFromTheNextFrameOn) {
    host->flag = true;  // already true, yet not tested inside the start call
    host->StartRoutine(host->UntilFlag());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"waiting"}));
    engine.Step();
    EXPECT_EQ(host->steps, (std::vector<std::string>{"waiting", "test 2", "flag"}));
}

TEST_F(RoutineTest, WaitsForAnotherRoutine) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"outer start", "sleep"}));
    // The inner sleep of 0.05 s takes about five frames, and the rest leave room for the outer
    // routine to resume after it.
    engine.Step(10, 0.01f);
    ASSERT_GE(host->steps.size(), 4u);
    EXPECT_EQ(host->steps.back(), "outer end");
}

TEST_F(RoutineTest, StopOneAndAllStopOnDisable) {
    RoutineHandle first = host->StartRoutine(host->FrameSteps(100));
    host->StartRoutine(host->UntilFlag());
    host->StopRoutine(first);
    const auto countAfterStop = host->steps.size();
    engine.Step();
    EXPECT_EQ(std::count(host->steps.begin(), host->steps.end(), "frame2"), 0);
    EXPECT_GT(host->steps.size(), countAfterStop);  // the Until routine still tests
    host->SetEnabled(false);
    const auto countAfterDisable = host->steps.size();
    engine.Step(3);
    EXPECT_EQ(host->steps.size(), countAfterDisable);
    // Disabling removes the routines from the engine's count; they are not merely paused.
    EXPECT_EQ(engine.Get().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    host->StartRoutine(host->FrameSteps(100));
    Object::Destroy(&host->GetGameObject());
    engine.Step(3);
    EXPECT_EQ(engine.Get().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    ExpectErrors expected{"routine failed"};
    LogCapture log;
    host->StartRoutine(host->Thrower());
    // The start call only reaches the first wait, so the throw happens inside a step, and the step
    // must survive it.
    engine.Step(2);
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_EQ(engine.Get().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveBehaviourStartsNoRoutine) {
    LogCapture log;
    host->GetGameObject().SetActive(false);
    // The handle returned tests false, and the body does not run even to its first wait, so no
    // step is recorded.
    EXPECT_FALSE(host->StartRoutine(host->FrameSteps(1)));
    EXPECT_TRUE(host->steps.empty());
}

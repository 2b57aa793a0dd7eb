/*
 * Drives tweens through simulated frames and checks the values they write, the callbacks they fire
 * and the moment they leave the manager. Most tests create a tween, step the engine by a fixed
 * frame time and compare the value with the one worked out for that time. Linear easing is set
 * where a value is read midway, so that the share of time passed equals the share of the distance
 * covered. The other cases cover sequences, killing, loops, pausing, and targets or setters that
 * fail while a tween runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(TweenEase, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
    // The loop counts through the enum by number and stops at InOutBounce, so an ease placed after
    // that one would not be tested here.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0), 0) << Easing::Name(ease);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1), 1) << Easing::Name(ease);
        // A time that is not a number has to count as the start, so that NaN does not reach the
        // animated value.
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, std::nanf("")), 0) << Easing::Name(ease);
    }
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The midpoints follow from the formulas: InQuint is 0.5^5 = 0.03125, OutQuad is 1 - 0.5^2 =
    // 0.75, and InSine is 1 - cos(45 degrees), about 0.293.
    const std::array<Case, 9> cases{{
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
    }};
    for (const auto& c : cases) EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << Easing::Name(c.ease);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0) << "back overshoots below the start";
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8f), 1) << "and past the end";
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.2f), 1);
}

TEST(Tween, FloatMovesThroughGetterAndSetterAfterItsDelay) {
    TestEngine test;
    float value = 2;
    auto tween = Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 12, 1.0f);
    tween->SetEase(Ease::Linear).SetDelay(0.55f);
    bool completed = false;
    tween->OnComplete([&] { completed = true; });
    test.Step(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 2) << "still waiting";
    value = 4;  // the start is read when the delay is over
    // Ten frames make 1.0 s, which is 0.45 s past the delay of 0.55 s. The part of a frame left
    // over when the delay ends counts towards the movement, so the value is 4 + 8 * 0.45 = 7.6 and
    // not a whole number of frames' worth.
    test.Step(5, 0.1f);
    EXPECT_NEAR(value, 4 + 8 * 0.45f, 1e-4f);
    // The time is now 1.6 s, just past the end at 0.55 + 1.0 s. The value must stop at 12 exactly,
    // and the finished tween must leave the manager.
    test.Step(6, 0.1f);
    EXPECT_FLOAT_EQ(value, 12);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST(Tween, SequenceFiresCallbacksInTimelineOrderEvenInOneLongFrame) {
    for (const float frame : {0.05f, 10.0f}) {  // 10 s: everything passes in one tick
        TestEngine test;
        std::vector<std::string> order;
        float a = 0, b = 0;
        auto first = Tweens::To([&] { return a; }, [&](const float& v) { a = v; }, 1, 1.0f);
        first->OnComplete([&] { order.push_back("first done"); });
        auto second = Tweens::To([&] { return b; }, [&](const float& v) { b = v; }, 1, 0.5f);
        second->OnComplete([&] { order.push_back("second done"); });
        auto sequence = Tweens::Sequence();
        sequence->AppendCallback([&] { order.push_back("start"); });
        sequence->Append(first);
        sequence->AppendCallback([&] { order.push_back("after first"); });
        sequence->AppendInterval(0.25f);
        sequence->Append(second);
        // The time given here is absolute within the sequence. This callback is added last but is
        // due at 0.5 s, halfway through the first tween, so it must fire by its time and not by
        // the order of adding.
        sequence->InsertCallback(0.5f, [&] { order.push_back("half of first"); });
        sequence->OnComplete([&] { order.push_back("sequence done"); });
        // Callbacks take no time: 1.0 for the first tween, 0.25 for the interval and 0.5 for the
        // second tween.
        EXPECT_FLOAT_EQ(sequence->Duration(), 1.75f);

        // Sixty ticks of 0.05 s make 3 s, enough for the 1.75 s sequence. With 10 s frames the
        // first tick passes the whole timeline, and the later ones must not fire anything a second
        // time.
        for (int i = 0; i < 60; ++i) TweenManager::Current().Tick(frame, frame);
        EXPECT_EQ(order, (std::vector<std::string>{"start", "half of first", "first done", "after first", "second done",
                                                   "sequence done"}))
            << "frames of " << frame << " s";
        EXPECT_FLOAT_EQ(a, 1);
        EXPECT_FLOAT_EQ(b, 1);
    }
}

TEST(Tween, JoinedTweensRunTogetherAndAppendedOnesAfter) {
    TestEngine test;
    GameObject* box = GameObject::Create("Box");
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::LocalMove(box->GetTransform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear).Ptr());
    // Join starts the scaling together with the move appended just before it, so after 0.5 s both
    // are halfway: x is 5 and the scale, going from 1 to 3, is 2.
    sequence->Join(Tweens::Scale(box->GetTransform(), 3.0f, 1.0f)->SetEase(Ease::Linear).Ptr());
    sequence->Append(Tweens::LocalMove(box->GetTransform(), {10, 20, 0}, 1.0f)->SetEase(Ease::Linear).Ptr());
    test.Step(5, 0.1f);
    EXPECT_NEAR(box->GetTransform().LocalPosition().x, 5, 1e-4f);
    EXPECT_NEAR(box->GetTransform().LocalScale().x, 2, 1e-4f);
    EXPECT_NEAR(box->GetTransform().LocalPosition().y, 0, 1e-4f);
    // At 1.5 s the second move is halfway: y is 10 of 20, while x stays at 10 because its start
    // and end are equal. Had it read its start when it was created, x would have begun again at 0.
    test.Step(10, 0.1f);
    // The second move starts from where the first one left the box.
    EXPECT_NEAR(box->GetTransform().LocalPosition().x, 10, 1e-4f);
    EXPECT_NEAR(box->GetTransform().LocalPosition().y, 10, 1e-4f);
}

TEST(Tween, KilledTweenStopsWhereItIs) {
    TestEngine test;
    test.EmptyScene();
    GameObject* box = GameObject::Create("Box");
    auto move = Tweens::LocalMove(box->GetTransform(), {100, 0, 0}, 1.0f);
    move->SetEase(Ease::Linear);
    bool completed = false, killed = false;
    move->OnComplete([&] { completed = true; });
    move->OnKill([&] { killed = true; });
    test.Step(5, 0.1f);
    // Killing without completing leaves the box at the 50 it reached after half the time. OnKill
    // fires and OnComplete does not.
    move->Kill();
    const float stopped = box->GetTransform().LocalPosition().x;
    EXPECT_NEAR(stopped, 50, 1e-3f);
    test.Step(10, 0.1f);
    EXPECT_FLOAT_EQ(box->GetTransform().LocalPosition().x, stopped);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
}

TEST(Tween, KillByTargetStopsOnlyThatTargetAndCanComplete) {
    TestEngine test;
    test.EmptyScene();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Tweens::LocalMove(a->GetTransform(), {10, 0, 0}, 1.0f);
    Tweens::Scale(a->GetTransform(), 5.0f, 1.0f);
    Tweens::LocalMove(b->GetTransform(), {10, 0, 0}, 1.0f);
    test.Step();
    // The result is the number of tweens stopped, here the move and the scaling of the first box.
    // Passing true takes them to their end values first, although only one frame has run.
    EXPECT_EQ(Tweens::Kill(&a->GetTransform(), true), 2);
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(10, 0, 0)) << "completed on kill";
    EXPECT_EQ(a->GetTransform().LocalScale(), Vector3(5, 5, 5));
    EXPECT_TRUE(TweenManager::Current().IsTweening(&b->GetTransform()));
    EXPECT_FALSE(TweenManager::Current().IsTweening(&a->GetTransform()));
}

TEST(Tween, DiesQuietlyWithItsTarget) {
    TestEngine test;
    test.EmptyScene();
    GameObject* panel = GameObject::Create("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    bool completed = false;
    Tweens::Fade(*group, 0, 1.0f)->OnComplete([&] { completed = true; });
    test.Step(2);
    Object::Destroy(panel);
    // These 5 s run far past the fade's length of 1 s. A tween that ignored the loss of its target
    // would complete in that time, or write to a component that is gone.
    test.Step(100, 0.05f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST(Tween, UnscaledTweenRunsWhileTheGameIsPaused) {
    TestEngine test;
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1, 1.0f);
    Tweens::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1, 1.0f)->SetUnscaledTime();
    Time::SetTimeScale(0);
    // The frames add up to 1.5 s of real time but to no game time, so just the unscaled tween
    // reaches its end.
    test.Step(30, 0.05f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    Time::SetTimeScale(1);
}

TEST(Tween, LoopsRestartGoBackAndForthOrAddUp) {
    struct Case {
        LoopType type;
        float expectedAfterTwoAndAHalf;
        float expectedEnd;
    };
    // At 2.5 s two passes are over and the third is halfway. Restart and Yoyo both run the third
    // pass from 0 to 10 and read 5, as Yoyo goes back only in the second. Incremental has added 10
    // twice, giving 20 + 5.
    const std::array<Case, 3> cases{{{LoopType::Restart, 5, 10}, {LoopType::Yoyo, 5, 10}, {LoopType::Incremental, 25, 30}}};
    for (const auto& c : cases) {
        TestEngine test;
        float value = 0;
        auto tween = Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 10, 1.0f);
        tween->SetEase(Ease::Linear).SetLoops(3, c.type);
        int steps = 0;
        tween->OnStepComplete([&] { ++steps; });
        test.Step(25, 0.1f);
        EXPECT_NEAR(value, c.expectedAfterTwoAndAHalf, 1e-3f) << static_cast<int>(c.type);
        test.Step(10, 0.1f);
        EXPECT_NEAR(value, c.expectedEnd, 1e-3f) << static_cast<int>(c.type);
        // The last pass counts as a step too, and the time after the end adds none.
        EXPECT_EQ(steps, 3);
    }
}

TEST(Tween, ZeroLengthTweenSetsItsValueOnTheNextFrame) {
    TestEngine test;
    test.EmptyScene();
    GameObject* view = GameObject::Create("View");
    // The order matters: the tween of length zero sets the scale to 0 first, and the next one then
    // reads that as its start within the same frame. Half of its 0.2 s gives 0.5; starting from
    // the scale of 1 it would have stayed at 1.
    Tweens::Scale(view->GetTransform(), 0.0f, 0.0f);
    Tweens::Scale(view->GetTransform(), 1.0f, 0.2f)->SetEase(Ease::Linear);
    test.Step(1, 0.1f);
    EXPECT_NEAR(view->GetTransform().LocalScale().x, 0.5f, 1e-4f);
}

TEST(Tween, ThrowingCallbackIsLoggedAndOthersGoOn) {
    // Declared ahead of the engine, so it is destroyed after it and covers the engine's whole
    // life.
    ExpectErrors expected{"Tween failed and was killed: broken setter"};
    TestEngine test;
    float other = 0;
    Tweens::To([] { return 0.0f; }, [](const float&) { throw std::runtime_error("broken setter"); }, 1, 1.0f);
    Tweens::To([&] { return other; }, [&](const float& v) { other = v; }, 1, 0.5f);
    test.Step(40, 0.05f);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST(Tween, RotationSpinsThroughTheWrittenAnglesAndDelayedCallsWait) {
    TestEngine test;
    test.EmptyScene();
    GameObject* wheel = GameObject::Create("Wheel");
    // The angles are interpolated as written. Between rotations there would be nothing to turn,
    // since 720 degrees is the same orientation as 0. After 0.3 s the wheel stands at 0.3 * 720 =
    // 216.
    Tweens::LocalRotate(wheel->GetTransform(), {0, 0, 720}, 1.0f)->SetEase(Ease::Linear);
    int called = 0;
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    test.Step(3, 0.1f);
    EXPECT_NEAR(wheel->GetTransform().LocalEulerAngles().z, 216, 1e-2f);
    EXPECT_EQ(called, 0);
    test.Step(3, 0.1f);
    EXPECT_EQ(called, 1);
    test.Step(5, 0.1f);
    EXPECT_NEAR(wheel->GetTransform().LocalEulerAngles().z, 0, 1e-2f) << "two whole turns end where they began";
}

/*
 * Drives the look controls from simulated finger events or directly set axes, and checks how far
 * the player and the camera turn. A drag is scaled by screen size and sensitivity into the
 * touchpad model's axes; the next step turns the player by x and the camera by y, and the axes
 * then fade. The tests therefore read the axes before stepping the engine and the angles after.
 * Time scale is shared static state, so the test that stops time starts it again.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "tests/world/PlayerTestScene.h"
#include "world/input/TouchpadViewController.h"
#include "world/player/WorldCameraModel.h"

using namespace game;
using namespace playertest;

namespace {

// Loads the game scene into a fresh engine and keeps the touchpad model at hand. The engine is
// declared first because the scene is loaded into it, and the pointer belongs to that scene, so it
// must not outlive this object.
struct TouchpadScene {
    TestEngine engine;
    TouchpadModel* touchpad = nullptr;
    TouchpadScene() {
        LoadGameScene(engine);
        touchpad = &Find<TouchpadModel>();
    }
    // In degrees and not continuous across a full turn, so callers wrap a difference: from 350 to
    // 10 is a turn of 20, not -340.
    float Yaw() { return Hub().GetTransform().EulerAngles().y; }
    Transform& Camera() { return Find<WorldCameraModel>().WorldCamera()->GetTransform(); }
    // A drag of dx pixels across the middle of the screen, away from the joystick.
    void Drag(float dx, float dy, int pointer = 0) { Drag(dx, dy, Vector2{1400, 600}, pointer); }
    // Presses and moves but never lifts the finger, and runs no step, so the axes can be read
    // before they are used.
    void Drag(float dx, float dy, Vector2 from, int pointer = 0) {
        EventSystem::Down(from, pointer);
        EventSystem::Move(from + Vector2{dx, dy}, pointer);
    }
};

}  // namespace

TEST(Touchpad, SensitivityRunsBetweenItsTwoValues) {
    TouchpadScene scene;
    struct Case {
        float setting;
        float expected;
    };
    // The setting blends evenly between 0.04 and 0.3: at one half it gives 0.04 + 0.5 * 0.26 =
    // 0.17.
    for (const Case& c : {Case{0, 0.04f}, Case{0.5f, 0.17f}, Case{1, 0.3f}}) {
        scene.touchpad->SetSensativityModificator(c.setting);
        EXPECT_NEAR(scene.touchpad->Sensivity(), c.expected, 1e-5f) << c.setting;
    }
}

// Across and up the screen alike: a drag is measured against 1920 x 1080 whatever the screen,
// so the phone held sideways and the tablet turn the view as far for the same share of a swipe.
TEST(Touchpad, ADragIsMeasuredOnA1920By1080Screen) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1920, 1080}, Case{960, 540}, Case{1560, 720}, Case{1024, 768}}) {
        TouchpadScene scene;
        Screen::SetResolution(c.width, c.height);
        // One step lets the scene take up the new resolution before the drag is measured against
        // it.
        scene.engine.Step(1);
        scene.Drag(100, 60, Vector2{c.width * 0.6f, c.height * 0.6f});  // clear of every HUD panel
        const float sensitivity = scene.touchpad->Sensivity();
        // At 960 wide, 100 pixels count as 200. On the 1560 x 720 screen the 60 pixels upward
        // count as 90, since width and height are scaled separately.
        EXPECT_NEAR(scene.touchpad->Axes.x, 1920.0f / static_cast<float>(c.width) * 100 * sensitivity, 1e-3f)
            << c.width << "x" << c.height;
        EXPECT_NEAR(std::abs(scene.touchpad->Axes.y), 1080.0f / static_cast<float>(c.height) * 60 * sensitivity, 1e-3f)
            << c.width << "x" << c.height;
    }
}

TEST(Touchpad, ADragTurnsThePlayerAndTheAxesGlideAway) {
    TouchpadScene scene;
    const float before = scene.Yaw();
    scene.Drag(100, 0);
    // Taken before the step, because the axis starts to fade once the step has used it.
    const float step = TouchpadViewController::RoundToAccuracy(scene.touchpad->Axes.x, scene.touchpad->SmoothAccuracy());
    scene.engine.Step(1);
    EXPECT_NEAR(Math::WrapAngle(scene.Yaw() - before), step, 0.01f) << "the late step yaws by the rounded axis";
    scene.engine.Step(120);
    EXPECT_NEAR(scene.touchpad->Axes.x, 0.0f, 1e-3f);
}

TEST(Touchpad, StoppedTimeTurnsNothing) {
    TouchpadScene scene;
    const float before = scene.Yaw();
    // With time stopped the drag is not even stored in the axes, so nothing is left to turn the
    // view when time runs again.
    Time::SetTimeScale(0);
    scene.Drag(300, 0);
    EXPECT_EQ(scene.touchpad->Axes.x, 0.0f);
    scene.engine.Step(3);
    EXPECT_EQ(scene.Yaw(), before);
    Time::SetTimeScale(1);
}

TEST(Touchpad, RoundingHalvesToEven) {
    struct Case {
        float value;
        int decimals;
        float rounded;
    };
    // Exact ties go to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2. A quarter is exact
    // in binary, so it is a true tie at one decimal and gives 0.2. NaN becomes 0, which keeps it
    // out of the rotation.
    for (const Case& c : {Case{0.5f, 0, 0}, Case{1.5f, 0, 2}, Case{2.5f, 0, 2}, Case{-0.5f, 0, 0}, Case{0.25f, 1, 0.2f},
                          Case{1.26f, 1, 1.3f}, Case{NAN, 2, 0}})
        EXPECT_NEAR(TouchpadViewController::RoundToAccuracy(c.value, c.decimals), c.rounded, 1e-6f)
            << c.value << " to " << c.decimals;
}

TEST(Touchpad, TheLookLimitIsTestedBeforeTheStep) {
    TouchpadScene scene;
    const float up = scene.touchpad->AngleVerticalLookUp();  // 110: 70 degrees up
    // With 110 this is 360 - 70 - 0.01 = 289.99, which is 70.01 degrees up, as upward pitch counts
    // down from 360.
    scene.Camera().SetLocalEulerAngles({360 - (180 - up) - 0.01f, 0, 0});  // a hair past the limit
    const Quaternion atLimit = scene.Camera().LocalRotation();
    scene.touchpad->SetAxes(0, 5);
    scene.engine.Step(1);
    EXPECT_NEAR(glm::dot(scene.Camera().LocalRotation(), atLimit), 1.0f, 1e-6f) << "up is refused at the limit";
    scene.touchpad->SetAxes(0, -5);
    scene.engine.Step(1);
    // The dot product of two rotations is the cosine of half the angle between them: 5 degrees
    // down gives about 0.99905, clearly below the bound.
    EXPECT_LT(glm::dot(scene.Camera().LocalRotation(), atLimit), 0.9999f) << "down is allowed";

    scene.Camera().SetLocalEulerAngles({0, 0, 0});
    // From level the test before the step passes, so all 80 degrees are applied and the view ends
    // at 280, ten beyond the limit at 290. From there the following 30 are refused whole.
    scene.touchpad->SetAxes(0, 80);
    scene.engine.Step(1);
    EXPECT_NEAR(Math::WrapAngle(scene.Camera().LocalEulerAngles().x), 280, 0.5f) << "one step may pass the limit";
    scene.touchpad->SetAxes(0, 30);
    scene.engine.Step(1);
    EXPECT_NEAR(Math::WrapAngle(scene.Camera().LocalEulerAngles().x), 280, 0.5f) << "the next one is refused";
}

TEST(Touchpad, WhileTheCastThrowsTheAxesWait) {
    TouchpadScene scene;
    auto& movement = Find<PlayerMovementModel>();
    const float before = scene.Yaw();
    movement.SetDoubleBlock(true);
    scene.touchpad->SetAxes(10, 0);
    scene.engine.Step(3);
    // While blocked the axis neither turns the player nor fades, so the full 10 degrees arrive in
    // the first step after the block is lifted.
    EXPECT_EQ(scene.touchpad->Axes.x, 10.0f);
    EXPECT_EQ(scene.Yaw(), before);
    movement.SetDoubleBlock(false);
    scene.engine.Step(1);
    EXPECT_NEAR(Math::WrapAngle(scene.Yaw() - before), 10.0f, 0.01f);
}

TEST(Touchpad, PressesAndReleasesArePassedOnAndTheFirstFingerLooks) {
    TouchpadScene scene;
    int downs = 0, ups = 0;
    scene.touchpad->OnPointerDown.Subscribe([&](PointerEventData&) { ++downs; });
    scene.touchpad->OnPointerUp.Subscribe([&](PointerEventData&) { ++ups; });
    auto& controller = Find<TouchpadViewController>();
    EXPECT_EQ(controller.TouchId, -1) << "no finger yet (the mouse is pointer 0)";
    // Pointer 3 is used because it differs from both the mouse's 0 and the -1 that means no
    // finger. No step is run: the events reach the controller at once.
    EventSystem::Down({1400, 600}, 3);
    EXPECT_EQ(controller.TouchId, 3);
    EXPECT_TRUE(controller.IsDownCurrent);
    EventSystem::Up({1400, 600}, 3);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(controller.TouchId, -1);
    EXPECT_FALSE(controller.IsDownCurrent);
}

/*
 * Each test builds a rig with the player's scene, starts a walk or a turn through a model call, a
 * touch or a click, and steps frames until it ends. The results are read from the shared models:
 * AutoMoveModel says whether a move is on, the joystick's axes show the walking it asks for, and
 * AutoUseToolModel holds the object to be used on arrival. Several checks run with no frame in
 * between, because a tap or an interruption has to take effect within the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Shapes.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "tests/world/HandsTestRig.h"
#include "world/input/JoystickModel.h"
#include "world/input/TouchpadModel.h"
#include "world/interaction/AutoMoveController.h"
#include "world/interaction/ClickAction.h"
#include "world/player/PlayerFrameOrder.h"

using namespace game;
using namespace handstest;

namespace {

// The base builds the scene before these members look up its models, so the references are bound
// to loaded objects; they last as long as the rig's scene.
struct MoveRig : HandsRig {
    AutoMoveModel& model = Find<AutoMoveModel>();
    JoystickModel& joystick = Find<JoystickModel>();
    TouchpadModel& touchpad = Find<TouchpadModel>();

    // Degrees from +Z towards +X: a forward of (1, 0, 0) gives 90. The range is -180 to 180, and a
    // half turn may read as either end, so the tests compare the absolute value.
    float Heading() const {
        const Vector3 forward = hub->GetTransform().Forward();
        return std::atan2(forward.x, forward.z) * Math::Rad2Deg;
    }
    // The shift is applied at the release alone, with no drag event between, so it tests the
    // distance limit of a tap without turning the view.
    void Tap(const Vector2& at, float seconds, const Vector2& moved) {
        PointerEventData data;
        data.position = at;
        touchpad.PointerDown(data);
        Wait(seconds);
        data.position = at + moved;
        touchpad.PointerUp(data);
    }
    // A point low on the screen: the ground a few metres ahead.
    static Vector2 GroundPoint() {
        // On a 1920 by 1080 screen this is (960, 108).
        return Vector2{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) * 0.1f};
    }
    GameObject* Marker() const {
        // rfind from position 0 matches a prefix, so a marker whose name has something added after
        // MovePoint is found too. Only root objects are looked at, and the first match is
        // returned, or null.
        for (const auto& root : SceneManager::GetActiveScene()->Roots())
            if (root->Name().rfind("MovePoint", 0) == 0) return root.get();
        return nullptr;
    }
    int Markers() const {
        int count = 0;
        for (const auto& root : SceneManager::GetActiveScene()->Roots())
            if (root->Name().rfind("MovePoint", 0) == 0) ++count;
        return count;
    }
};

}  // namespace

TEST(AutoMove, RotateToTurnsAtItsRateAndEndsByItselfWithoutWalking) {
    MoveRig rig;
    rig.engine.Step(1);
    const Vector3 behind = rig.hub->GetTransform().Position() + Vector3{0, 1.6f, -10};
    rig.model.RotateTo(behind);
    // Half a second at 100 degrees a second makes 50 degrees; the turn may go either way round.
    rig.Wait(0.5f);
    EXPECT_NEAR(std::abs(rig.Heading()), 50, 2.5f) << "100 degrees a second";
    EXPECT_TRUE(rig.model.AutoMoveEnabled);
    EXPECT_EQ(rig.joystick.Axes, (Vector2{0, 0}));
    // 1.9 s in all, just over the 1.8 s that 180 degrees take.
    rig.Wait(1.4f);
    EXPECT_FALSE(rig.model.AutoMoveEnabled) << "ended once the heading and the pitch were reached";
    EXPECT_NEAR(std::abs(rig.Heading()), 180, 0.5f);
    EXPECT_EQ(rig.joystick.Axes, (Vector2{0, 0})) << "a turn never walks";
}

TEST(AutoMove, APitchBeyondTheLookLimitEndsAtTheLimit) {
    MoveRig rig;
    rig.engine.Step(1);
    rig.model.RotateTo(rig.Eye() + Vector3{0, 50, 1});  // almost straight up
    EXPECT_TRUE(rig.engine.StepUntil([&] { return !rig.model.AutoMoveEnabled; }, 200, 0.02f));
    // Puts the pitch on the scale of the touchpad's limit, where level is 180: an angle of -80, or
    // 280 if wrapped to positive, gives 100 either way.
    const float p = std::fmod(Math::WrapAngle(rig.camera->GetTransform().LocalEulerAngles().x) + 180.0f, 360.0f);
    EXPECT_LE(p, rig.touchpad.AngleVerticalLookUp() + 0.5f);
}

TEST(AutoMove, AJoystickPressOrALookDragEndsItAtOnce) {
    for (const bool joystick : {true, false}) {
        // A new rig for each input, so the second case does not start from a move the first has
        // ended.
        MoveRig rig;
        rig.model.Move(rig.hub->GetTransform().Position() + Vector3{0, 0, 8}, false, false);
        rig.Wait(0.2f);
        ASSERT_TRUE(rig.model.AutoMoveEnabled);
        if (joystick)
            rig.joystick.Interact();
        else
            rig.touchpad.Interaction();
        EXPECT_FALSE(rig.model.AutoMoveEnabled) << (joystick ? "joystick" : "touchpad");
    }
}

TEST(AutoMove, AShortTapOnTheGroundWalksThereWithAMarkerWhileAllowed) {
    struct Case {
        const char* name;
        bool active;
        float seconds;
        Vector2 moved;
        bool walks;
    };
    // The rows stand on both sides of the limits: 0.4 s with 9 px still counts as a tap, while 0.5
    // s or 10 px no longer does. The last row is a good tap that fails on the permission alone.
    const Case cases[] = {
        {"a tap", true, 0.4f, {9, 0}, true},
        {"held 0.5 s", true, 0.5f, {0, 0}, false},
        {"moved 10 px", true, 0.1f, {10, 0}, false},
        {"tap-to-move not allowed", false, 0.1f, {0, 0}, false},
    };
    for (const Case& c : cases) {
        MoveRig rig;
        rig.engine.Step(1);
        rig.model.SetIsActive(c.active);
        rig.Tap(MoveRig::GroundPoint(), c.seconds, c.moved);
        EXPECT_EQ(rig.model.AutoMoveEnabled, c.walks) << c.name;
        GameObject* marker = rig.Marker();
        // The marker exists even when nothing walks; a refused tap leaves it hidden.
        ASSERT_NE(marker, nullptr) << c.name;
        EXPECT_EQ(marker->ActiveSelf(), c.walks) << c.name;
        if (!c.walks) continue;
        // The marker floats 0.3 above the target point.
        EXPECT_NEAR(marker->GetTransform().Position().y, rig.model.TargetPoint.y + 0.3f, 1e-4f) << c.name;
        rig.Wait(0.2f);
        EXPECT_EQ(rig.joystick.Axes.y, rig.joystick.Radius()) << c.name << ": full forward";
        // Taking the permission away also ends a walk under way and hides its marker.
        rig.model.SetIsActive(false);
        EXPECT_FALSE(rig.model.AutoMoveEnabled) << c.name;
        EXPECT_FALSE(marker->ActiveSelf()) << c.name;
    }
}

TEST(AutoMove, OneMarkerAcrossManyEnablings) {
    MoveRig rig;
    // A second controller on the same model, beside the one in the scene. Five rounds must reuse
    // its marker: two markers at the end, not six.
    AutoMoveController controller;
    controller.autoMoveModel.Assign(&rig.model);
    for (int i = 0; i < 5; ++i) {
        controller.Enable();
        rig.model.Move(rig.Eye(), true, false);
        EXPECT_TRUE(controller.PointView()->ActiveSelf());
        controller.Disable();
        EXPECT_FALSE(controller.PointView()->ActiveSelf()) << "hidden when switched off";
    }
    EXPECT_EQ(rig.Markers(), 2) << "the scene's own controller's and this one's";
}

TEST(AutoMove, StopWithNothingInProgressStillTellsAndHidesTheMarker) {
    MoveRig rig;
    int changes = 0;
    rig.model.OnAutoMoveEnabledChanged.Subscribe([&] { ++changes; });
    rig.model.Stop();
    // The event comes even though no move was on, so a listener can rely on hearing of each Stop.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(rig.Marker()->ActiveSelf());
}

TEST(AutoUse, ATappedObjectInReachAndInViewIsWalkedTo) {
    struct Case {
        const char* name;
        float distance;
        bool blocked;
        bool walks;
    };
    // 3.5 and 4.5 lie on either side of the reach. The last row keeps the good distance, so the
    // wall alone makes the difference.
    const Case cases[] = {
        {"in reach and in view", 3.5f, false, true},
        {"beyond canCollectDistance", 4.5f, false, false},
        {"behind another object", 3.5f, true, false},
    };
    for (const Case& c : cases) {
        MoveRig rig;
        rig.engine.Step(1);
        const Vector3 feet = rig.hub->GetTransform().Position();
        GameObject* stump = GameObject::Create("Stump");
        stump->SetLayer(PhysicsLayers::NameToLayer("Interactable"));
        stump->GetTransform().SetPosition(feet + Vector3{0, 0.3f, c.distance});
        stump->AddComponent<BoxCollider>()->SetSize(Vector3{0.6f, 0.6f, 0.6f});
        stump->AddComponent<Interaction::ClickAction>();
        if (c.blocked) {
            GameObject* wall = GameObject::Create("Wall");
            wall->SetLayer(PhysicsLayers::NameToLayer("Obstacle"));
            // 1.5 ahead, between the player and the stump at 3.5.
            wall->GetTransform().SetPosition(feet + Vector3{0, 0.3f, 1.5f});
            wall->AddComponent<BoxCollider>()->SetSize(Vector3{2, 2, 0.2f});
        }
        // No frame runs between placing the objects and the click, so physics has to be given
        // their new positions here; otherwise its queries could still use the old ones.
        Physics::SyncTransforms();
        PointerEventData data;
        stump->GetComponent<Interaction::ClickAction>()->OnPointerClick(data);
        EXPECT_EQ(rig.model.AutoMoveEnabled, c.walks) << c.name;
        EXPECT_EQ(Find<AutoUseToolModel>().IsAutoUseTool, c.walks) << c.name;
        if (!c.walks) continue;
        // At most 400 frames of 0.02 s, 8 s of walking.
        EXPECT_TRUE(rig.engine.StepUntil([&] { return !rig.model.AutoMoveEnabled; }, 400, 0.02f)) << c.name;
        EXPECT_LT(glm::distance(rig.hub->GetTransform().Position(), stump->GetTransform().Position()),
                  rig.model.ArriveDistance() + 0.1f) << c.name;
        // A touch on the touchpad drops the pending tool use as well.
        rig.touchpad.Interaction();
        EXPECT_FALSE(Find<AutoUseToolModel>().IsAutoUseTool) << c.name;
    }
}

TEST(AutoUse, ATapOnTheScreenReachesTheObjectUnderItOnce) {
    MoveRig rig;
    rig.engine.Step(1);
    GameObject* stump = rig.PlaceAhead(2.0f, "Stump");
    stump->AddComponent<Interaction::ClickAction>();
    auto& autoUse = Find<AutoUseToolModel>();
    int starts = 0;
    // Counts the changes to true alone, so switching off does not add a start.
    autoUse.OnIsAutoUseToolChanged.Subscribe([&] {
        if (autoUse.IsAutoUseTool) ++starts;
    });
    // The finger lands where the stump shows, on the touchpad behind the HUD.
    const Vector3 screen = rig.camera->WorldToScreenPoint(stump->GetTransform().Position());
    // The touch goes through the event system, where both the touchpad and the stump's click could
    // act on it; a second hand-off would show as two starts.
    EventSystem::Down({screen.x, screen.y});
    rig.engine.Step(1);
    EventSystem::Up({screen.x, screen.y});
    EXPECT_EQ(starts, 1) << "one tap, one hand-off";
    EXPECT_EQ(autoUse.TargetObject(), stump);
}

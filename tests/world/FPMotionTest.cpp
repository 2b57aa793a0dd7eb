// The held object in the view: it follows the camera's look, sways, bobs, dips on a
// landing and blends between its pose offsets, all on the fixed step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/EventSystem.h"
#include "tests/world/HandsTestRig.h"
#include "world/interaction/AutoMoveModel.h"
#include "world/player/equipment/FPMotion.h"

using namespace game;
using namespace handstest;

namespace {

// Starts with a hook already drawn and keeps that object's FPMotion. The pointer belongs to the
// object in the hands, so it describes what is held only while the hook stays there.
struct MotionRig : HandsRig {
    FPMotion* motion = nullptr;

    MotionRig() {
        Wait(0.1f);
        Hold(ToolItem("tool_hook"));
        Wait(0.1f);
        motion = hands->ObjectCurrent()->GetComponent<FPMotion>();
    }
    Transform& Model() { return motion->Pivot()->GetGameObject().Children().at(0)->GetTransform(); }
    // Where the pivot the model hangs from sits as the camera sees it (the model itself plays
    // its animations below it).
    Vector3 InView() {
        const Transform& view = camera->GetTransform();
        // Takes away the camera's position and then its rotation. A pivot that follows the view
        // perfectly gives the same vector wherever the player stands or looks.
        return glm::inverse(view.Rotation()) * (motion->Pivot()->Position() - view.Position());
    }
    Vector3 ForwardInView() { return glm::inverse(camera->GetTransform().Rotation()) * motion->Pivot()->Forward(); }
    // The target lies 50 units ahead, far enough that the player is still walking after the two
    // seconds the bob tests watch.
    void WalkAhead() { Find<AutoMoveModel>().Move(hub->GetTransform().Position() + hub->GetTransform().Forward() * 50.0f, false, false); }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
    EXPECT_LT(glm::distance(a, b), tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x
                                              << ", " << b.y << ", " << b.z << ")";
}

}  // namespace

TEST(FPMotion, TheModelHangsUnderARootPivot) {
    MotionRig rig;
    ASSERT_NE(rig.motion, nullptr) << "every held object moves";
    EXPECT_EQ(rig.motion->Pivot()->GetGameObject().Name(), "Root");
    EXPECT_EQ(rig.motion->Pivot()->Parent(), &rig.hands->ObjectCurrent()->GetTransform());
    EXPECT_EQ(rig.Model().GetGameObject().Name(), "Model");
}

TEST(FPMotion, TheHeldObjectFollowsTheViewsPitchAndThePlayersTurn) {
    MotionRig rig;
    rig.Wait(0.5f);
    // Taken after half a second, so that movement left from the draw does not end up in the
    // reference.
    const Vector3 level = rig.InView();
    const Vector3 levelForward = rig.ForwardInView();
    struct Case {
        const char* name;
        float pitch;  // degrees, down positive
        float yaw;
    };
    const Case cases[] = {
        {"looking down", 35, 0},
        {"looking up", -40, 0},
        {"turned and looking down", 20, 120},
    };
    for (const Case& c : cases) {
        // Yaw turns the player and pitch turns the camera below it, as two separate rotations. The
        // held object has to follow their combination.
        rig.hub->GetTransform().SetRotation(Math::EulerToQuaternion({0, c.yaw, 0}));
        rig.camera->GetTransform().SetLocalEulerAngles({c.pitch, 0, 0});
        // One step must be enough: the object is attached to the view and may not trail behind a
        // turn.
        rig.engine.Step(1);
        ExpectNear(rig.InView(), level, 1e-3f, c.name);
        ExpectNear(rig.ForwardInView(), levelForward, 1e-3f, std::string(c.name) + ", facing");
    }
}

// Sway runs against the look. An input far too large, 500 and -500, must stop at -0.03 across and
// 0.03 up, and zero input must bring the model back to rest.
TEST(FPMotion, LookingSwaysTheModelWithinItsLimitAndItSettlesBack) {
    MotionRig rig;
    rig.hub->LookInput.Set({4, 0});
    rig.Wait(1.0f);
    const Vector3 swayed = rig.motion->SwayPosition();
    EXPECT_LT(swayed.x, -0.005f) << "a look to the right leaves the model behind, to the left";
    EXPECT_GE(swayed.x, -0.03f - 1e-5f);
    rig.hub->LookInput.Set({500, -500});
    rig.Wait(1.0f);
    EXPECT_NEAR(rig.motion->SwayPosition().x, -0.03f, 1e-4f) << "held at its limit";
    EXPECT_NEAR(rig.motion->SwayPosition().y, 0.03f, 1e-4f);
    rig.hub->LookInput.Set({0, 0});
    rig.Wait(1.0f);
    EXPECT_LT(glm::length(rig.motion->SwayPosition()), 1e-4f);
}

// A finger on the touchpad is what looks, so its drag is what the held object sways against.
TEST(FPMotion, ATouchpadDragSwaysTheHeldObjectAndItSettlesWhenTheFingerStops) {
    MotionRig rig;
    rig.Wait(0.5f);
    ASSERT_LT(glm::length(rig.motion->SwayPosition()), 1e-4f) << "still before the drag";
    Vector2 finger{1400, 600};  // clear of the joystick and the buttons
    EventSystem::Down(finger, 0);
    // Keep the largest sway seen during the drag, since the last frame need not be the one with
    // the most.
    float across = 0, up = 0;
    for (int frame = 0; frame < 25; ++frame) {
        finger += Vector2{8, -4};
        EventSystem::Move(finger, 0);
        rig.engine.Step(1, 0.02f);
        // The first move only starts the drag.
        if (frame > 0) {
            EXPECT_GT(rig.hub->LookInput.Value().x, 0.0f) << "a drag to the right looks right, frame " << frame;
        }
        across = std::min(across, rig.motion->SwayPosition().x);
        up = std::max(std::abs(up), std::abs(rig.motion->SwayPosition().y));
    }
    EXPECT_LT(across, -0.002f) << "looking right leaves the held object behind, to the left";
    EXPECT_GT(up, 0.0005f) << "and the vertical drag sways it too";
    EventSystem::Up(finger, 0);
    rig.Wait(3.0f);
    EXPECT_NEAR(rig.hub->LookInput.Value().x, 0.0f, 1e-3f) << "the axes glide away";
    EXPECT_LT(glm::length(rig.motion->SwayPosition()), 1e-3f) << "and the object settles back";
}

TEST(FPMotion, WalkingBobsTheModelAndStandingStillSettlesIt) {
    MotionRig rig;
    rig.Wait(0.5f);
    // Compared exactly: standing still must give no bob at all, not merely a small one.
    EXPECT_EQ(rig.motion->BobPosition(), (Vector3{0, 0, 0})) << "standing";
    rig.WalkAhead();
    float lowest = 0, widest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        rig.engine.Step(1, 0.02f);
        lowest = std::min(lowest, rig.motion->BobPosition().y);
        widest = std::max(widest, std::abs(rig.motion->BobPosition().x));
        EXPECT_LE(rig.motion->BobPosition().y, 1e-6f) << "the bob only dips";
    }
    ASSERT_TRUE(rig.hub->Walk.Active());
    EXPECT_LT(lowest, -0.012f);
    EXPECT_GT(widest, 0.01f);
    Find<AutoMoveModel>().Stop();
    rig.Wait(1.0f);
    EXPECT_FALSE(rig.hub->Walk.Active());
    EXPECT_LT(glm::length(rig.motion->BobPosition()), 1e-6f) << "settled";
}

// Uses the same two-second walk as the test above. There the sideways bob passes 0.01; while
// aiming it must show, above 0.002, yet stay below 0.0045.
TEST(FPMotion, AimingBobsOnlyAboveWalkingPace) {
    MotionRig rig;
    rig.hub->Aim.ForceStart();
    rig.Wait(0.5f);
    EXPECT_EQ(rig.motion->BobPosition(), (Vector3{0, 0, 0})) << "aiming while standing";
    rig.WalkAhead();
    float widest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        rig.engine.Step(1, 0.02f);
        widest = std::max(widest, std::abs(rig.motion->BobPosition().x));
    }
    ASSERT_GT(glm::length(rig.hub->Velocity.Value()), 1);
    EXPECT_GT(widest, 0.002f) << "the aim bob";
    EXPECT_LT(widest, 0.0045f) << "smaller than the walk bob";
}

TEST(FPMotion, ALandingDipsByItsSpeedUpToTheTop) {
    struct Case {
        float speed;
        float depth;  // at the middle of the dip
    };
    // Depth grows by 0.005 per unit of landing speed, so 6 gives 0.03 and 12 gives 0.06. From
    // there it is capped, and 30 dips no deeper than 12.
    const Case cases[] = {{6, 0.03f}, {12, 0.06f}, {30, 0.06f}};
    for (const Case& c : cases) {
        MotionRig rig;
        rig.Wait(0.5f);
        // The dip is measured from this height, because the resting position need not be zero.
        const float rest = rig.motion->MotionPosition().y;
        rig.hub->Land.Send(c.speed);
        float deepest = 0;
        // Thirty steps of 0.02 s cover the whole dip, so the loop sees its deepest point and the
        // check after it finds the model back at rest.
        for (int frame = 0; frame < 30; ++frame) {
            rig.engine.Step(1, 0.02f);
            deepest = std::max(deepest, rest - rig.motion->MotionPosition().y);
        }
        EXPECT_NEAR(deepest, c.depth, 0.004f) << c.speed;
        EXPECT_NEAR(rig.motion->MotionPosition().y, rest, 1e-5f) << c.speed << ": over";
    }
}

TEST(FPMotion, AirborneItBlendsToTheJumpPoseAndADrawSnapsBackToIdle) {
    MotionRig rig;
    rig.Wait(0.5f);
    EXPECT_NEAR(rig.motion->PoseOffsetPosition().y, 0, 1e-5f);
    // Lifts the player high enough to be still falling after the half second, which the assertion
    // below confirms.
    rig.hub->GetTransform().Translate({0, 6, 0});
    rig.Wait(0.5f);
    ASSERT_FALSE(rig.hub->IsGrounded.Value());
    EXPECT_LT(rig.motion->PoseOffsetPosition().y, -0.03f) << "falling";
    FPObject* held = rig.hands->ObjectCurrent();
    // Called on the object itself and not through the hands, so it remains the current object and
    // its motion can still be read.
    held->On_Holster();
    EXPECT_TRUE(rig.motion->Holstered());
    rig.Wait(0.3f);
    EXPECT_GT(rig.motion->PoseOffsetPosition().y, -0.01f) << "holstered, back toward idle even in the air";
    held->On_Draw(held->CorrespondingItem());
    EXPECT_FALSE(rig.motion->Holstered());
    // No step runs between the draw and this check, so an exact zero means the pose was reset at
    // once and not blended back.
    EXPECT_EQ(rig.motion->PoseOffsetPosition(), (Vector3{0, 0, 0})) << "a draw starts from idle";
}

TEST(FPMotion, TheMotionIsTheSameAtAnyFrameRate) {
    Vector3 sway[2];
    float dip[2];
    // The same 0.2 s is run as 5 long frames and as 20 short ones. Motion advanced per frame would
    // drift apart; advanced on the fixed step it agrees to within 1e-6.
    const float frames[2] = {1.0f / 25, 1.0f / 100};
    for (int run = 0; run < 2; ++run) {
        MotionRig rig;
        const float rest = rig.motion->MotionPosition().y;
        rig.hub->LookInput.Set({3, 0});  // a sideways sway leaves the height to the dip
        rig.hub->Land.Send(8);
        rig.Wait(0.2f, frames[run]);
        sway[run] = rig.motion->SwayPosition();
        dip[run] = rest - rig.motion->MotionPosition().y;
    }
    ExpectNear(sway[0], sway[1], 1e-6f, "sway");
    EXPECT_NEAR(dip[0], dip[1], 1e-6f);
    // Guards against two equal but empty results: the dip must be under way when it is compared.
    EXPECT_GT(dip[0], 0.01f);
}

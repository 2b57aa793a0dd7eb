/*
 * Pins down how Euler angles in degrees, quaternions and nested transforms agree with each other.
 * The first test turns the forward and up axes by known angles, the second converts angles to a
 * quaternion and back, and the third places a child under a turned parent and then moves it out
 * and in again. Comparisons go through one helper with a tolerance of 0.001, because the rotations
 * leave small rounding errors.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << label;
}
}  // namespace

// Yaw about Y, pitch about X, roll about Z, applied roll, then pitch, then yaw.
TEST(EulerAngles, GoldenCasesTurnTheAxesAsTheEngineConventionSays) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 forward;
        Vector3 up;
    };
    // In the last case forward starts as (0, 0, 1), which the roll leaves alone. Pitch 30 makes it
    // (0, -0.5, 0.866), and yaw 60 then splits 0.866 into x 0.75 and z 0.433. Another order of
    // turns would give other numbers.
    const std::array cases{
        Case{"identity", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        Case{"yaw 90 looks right", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
        Case{"yaw -90 looks left", {0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},
        Case{"pitch 90 looks down", {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
        Case{"roll 90 tips up to the left", {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
        Case{"pitch then yaw", {45, 90, 0}, {0.7071f, -0.7071f, 0}, {0.7071f, 0.7071f, 0}},
        Case{"roll then pitch then yaw", {30, 60, 90}, {0.75f, -0.5f, 0.4330f}, {-0.5f, 0, 0.8660f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Math::EulerToQuaternion(c.euler);
        ExpectNear(q * Math::Forward, c.forward, c.name);
        ExpectNear(q * Math::Up, c.up, c.name);
    }
}

TEST(EulerAngles, ReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const std::array cases{
        Case{{0, -90, 0}, {0, 270, 0}}, Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, 370, 0}, {350, 10, 0}},
        Case{{0, 180, 0}, {0, 180, 0}}, Case{{45, 0, -45}, {45, 0, 315}}, Case{{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 back = Math::QuaternionToEuler(Math::EulerToQuaternion(c.in));
        ExpectNear(back, c.out, "round trip");
        for (int i = 0; i < 3; ++i) {
            // The range is half open: a full turn has to read as 0, not 360.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(Transform, WorldPlacementThroughTheHierarchyAndReparenting) {
    TestEngine engine;
    engine.EmptyScene();
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({0, 0, 1});  // one step forward of a parent looking right
    ExpectNear(child->GetTransform().Position(), {11, 0, 0}, "child world position");
    ExpectNear(child->GetTransform().Forward(), {1, 0, 0}, "child forward");

    child->GetTransform().SetParent(nullptr, true);
    ExpectNear(child->GetTransform().Position(), {11, 0, 0}, "kept world position");
    ExpectNear(child->GetTransform().EulerAngles(), {0, 90, 0}, "kept world rotation");

    // With false the local numbers stay and the world place changes. The parent's yaw of 90 turns
    // its local x axis to world -z, so local (11, 0, 0) lands at (10, 0, 0) + (0, 0, -11).
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(child->GetTransform().LocalPosition(), {11, 0, 0}, "kept local position");
    ExpectNear(child->GetTransform().Position(), {10, 0, -11}, "moved with the parent");
}

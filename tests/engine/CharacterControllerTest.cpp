/*
 * Walks a character controller against floors, steps, ramps, walls and crates, and checks where it
 * ends up and what it reports. Each test builds a Walk, empties its scene, places the colliders
 * and then the walker, and moves it either through Go, which adds gravity frame by frame, or by
 * direct Move calls. The expected positions follow from speed times frames times Dt, less the
 * capsule's radius of 0.5 where something blocks the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/PhysicsTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace physicstest;

namespace {

// At 0.02 s a frame, 50 frames make one second.
constexpr float Dt = 0.02f;

// Holds what a single walk needs. The walker must be assigned before Controller, Feet or Go is
// called, since they dereference it unchecked. The fall speed outlives a call to Go, so a second
// call continues a fall already under way.
struct Walk {
    TestEngine test;
    GameObject* walker = nullptr;
    float fallSpeed = 0;

    CharacterController& Controller() { return *walker->GetComponent<CharacterController>(); }
    Vector3 Feet() { return walker->GetTransform().Position(); }
    // Walks at a speed with gravity, as the ground mover does, for a number of frames.
    void Go(Vector3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // IsGrounded reflects the previous Move. On the ground a steady -1 presses the capsule
            // down by 0.02 per frame, so the next Move touches the floor again and stays grounded.
            // In the air the speed builds up by about 0.196 per frame.
            fallSpeed = Controller().IsGrounded() ? -1.0f : fallSpeed - 9.81f * Dt;
            // Only x and z of the requested velocity are used; the vertical part comes from the
            // fall speed.
            Controller().Move(Vector3{velocity.x, fallSpeed, velocity.z} * Dt);
            test.Step(1, Dt);
        }
    }
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

TEST(CharacterController, WalksOnFlatGroundGroundedAtTheSurface) {
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    walk.walker = Walker({0, 0.05f, 0});
    // 4 units per second for 50 frames of 0.02 s covers 4 units.
    walk.Go({0, 0, 4}, 50);
    EXPECT_TRUE(walk.Controller().IsGrounded());
    EXPECT_NEAR(walk.Feet().z, 4.0f, 0.15f);
    EXPECT_NEAR(walk.Feet().y, 0.0f, 0.05f) << "neither sinking nor floating";
    EXPECT_NEAR(walk.Controller().Velocity().z, 4.0f, 0.2f) << "the real displacement over the frame";
}

TEST(CharacterController, FallsAndLandsWithoutSinking) {
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    walk.walker = Walker({0, 10, 0});
    // Five frames of gravity drop the walker by only about 0.06 of its 10 units, so it must still
    // be in the air. The 150 frames below last 3 s, while a free fall from 10 takes about 1.4 s.
    walk.Go({0, 0, 0}, 5);
    EXPECT_FALSE(walk.Controller().IsGrounded());
    EXPECT_LT(walk.Controller().Velocity().y, 0.0f);
    walk.Go({0, 0, 0}, 150);
    EXPECT_TRUE(walk.Controller().IsGrounded());
    EXPECT_GE(walk.Feet().y, -0.01f);
    EXPECT_LT(walk.Feet().y, 0.05f);
}

TEST(CharacterController, ClimbsAStepBelowTheOffsetAndStopsAtAHigherOne) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case& step : {Case{0.2f, true}, Case{0.6f, false}}) {
        Walk walk;
        walk.test.EmptyScene();
        Floor();
        // Centring the box at half its height rests it on y = 0. With a depth of 4 around z = 5,
        // its face stands at z = 3, and the 6 units of walking end on top of it if it can be
        // climbed.
        Box("Step", {0, step.height * 0.5f, 5}, {10, step.height, 4});
        walk.walker = Walker({0, 0.02f, 0});
        walk.Go({0, 0, 3}, 100);
        if (step.climbs) {
            EXPECT_GT(walk.Feet().z, 4.0f) << step.height;
            EXPECT_NEAR(walk.Feet().y, step.height, 0.05f) << step.height;
        } else {
            // The face at z = 3 less the radius of 0.5 holds the feet near 2.5.
            EXPECT_LT(walk.Feet().z, 2.6f) << step.height << ": the capsule stops at the step's face";
            EXPECT_NEAR(walk.Feet().y, 0.0f, 0.05f) << step.height;
            // Flags is a bit mask that may also carry other contacts, so the side bit is tested
            // alone.
            EXPECT_TRUE(walk.Controller().Flags() & CollisionSides) << step.height;
        }
    }
}

TEST(CharacterController, ASlopeAboveTheLimitStopsTheWalkAndAGentleOneIsClimbed) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case& slope : {Case{25, true}, Case{60, false}}) {
        Walk walk;
        walk.test.EmptyScene();
        Floor();
        // A long ramp rising along +z from z = 3.
        const float length = 20;
        const float radians = slope.degrees * Math::Deg2Rad;
        // Places the box so that the lower edge of its top surface lies exactly at y = 0, z = 3.
        // From that edge the centre is half the length up the slope and half the thickness below
        // the surface. At 25 degrees this gives y = 4.23 - 0.45 = 3.77 and z = 3 + 9.06 + 0.21 =
        // 12.27.
        const Vector3 centre{0, std::sin(radians) * length * 0.5f - std::cos(radians) * 0.5f,
                             3 + std::cos(radians) * length * 0.5f + std::sin(radians) * 0.5f};
        // The pitch is negative because a positive one would tip the +z end down.
        Box("Ramp", centre, {10, 1, length}, {-slope.degrees, 0, 0});
        walk.walker = Walker({0, 0.02f, 0}, 0.3f, 45);
        // 150 frames at speed 3 allow 9 units, of which 3 lead up to the ramp. The remaining 6 are
        // ample to rise above 1.5 at 25 degrees.
        walk.Go({0, 0, 3}, 150);
        if (slope.climbs) {
            EXPECT_GT(walk.Feet().y, 1.5f) << slope.degrees;
        } else {
            EXPECT_LT(walk.Feet().y, 0.6f) << slope.degrees << ": never higher than a step";
            EXPECT_LT(walk.Feet().z, 4.0f) << slope.degrees;
        }
        EXPECT_TRUE(Finite(walk.Feet()));
    }
}

TEST(CharacterController, SlidesAlongAWallMetAtAnAngle) {
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    // A wall across the path turned 30 degrees: walking at it along +z slides toward +x.
    Box("Wall", {0, 1, 4}, {20, 2, 0.5f}, {0, 30, 0});
    walk.walker = Walker({0, 0.02f, 0});
    walk.Go({0, 0, 3}, 100);
    const Vector3 feet = walk.Feet();
    EXPECT_GT(std::abs(feet.x), 1.0f) << "it slid sideways along the wall";
    // Never through the wall: the feet stay on the near side of its plane.
    const Vector3 normal = Math::EulerToQuaternion({0, 30, 0}) * Vector3{0, 0, -1};
    // The dot product is the distance of the feet from the wall's middle plane. It must be at
    // least half the thickness, 0.25, plus the radius, 0.5, with 0.05 of tolerance.
    EXPECT_GT(glm::dot(feet - Vector3{0, 0, 4}, normal), 0.25f + 0.5f - 0.05f);
}

TEST(CharacterController, FastMovesDoNotTunnelThroughThinWalls) {
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    Box("Board", {0, 1, 3}, {10, 4, 0.05f});
    walk.walker = Walker({0, 0.02f, 0});
    walk.Controller().Move({0, -0.01f, 0});
    // A single call asks for 50 units, a thousand times the board's thickness, so a check of the
    // end position alone would miss the board. The path in between has to be swept.
    walk.Controller().Move({0, 0, 50});
    EXPECT_LT(walk.Feet().z, 3.0f - 0.5f + 0.01f);
    EXPECT_TRUE(walk.Controller().Flags() & CollisionSides);
}

TEST(CharacterController, NotANumberNeverComesOut) {
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    walk.walker = Walker({0, 0.02f, 0});
    walk.Controller().Move({NAN, 0, 1});
    // The second Move starts from whatever the first one left behind, so a stored NaN would show
    // in the position or velocity below.
    walk.Controller().Move({INFINITY, -INFINITY, 0});
    EXPECT_TRUE(Finite(walk.Feet()));
    EXPECT_TRUE(Finite(walk.Controller().Velocity()));
}

TEST(CharacterController, StartingInsideAColliderStepsOutOfIt) {
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    walk.walker = Walker({0, -0.3f, 0});  // sunk into the floor
    // No sideways motion is requested and gravity still pulls down, so the rise from -0.3 has to
    // come from resolving the overlap, within three frames.
    walk.Go({0, 0, 0}, 3);
    EXPECT_GE(walk.Feet().y, -0.02f);
}

TEST(CharacterController, ReportsContactsWithTheTouchedBody) {
    // Keeps a copy of each reported hit so the test can search them after the walk. It sits on the
    // walker, since that is the object whose contacts are wanted.
    struct HitLog : Behaviour {
        std::vector<ControllerColliderHit> hits;
        void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
    };
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    GameObject* crate = Box("Crate", {0, 0.5f, 2}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    walk.walker = Walker({0, 0.02f, 0});
    auto* log = walk.walker->AddComponent<HitLog>();
    // The crate's face is at z = 1.5 and the capsule reaches 0.5 ahead of its feet, leaving a gap
    // of 1. At 0.04 per frame contact comes after about 25 frames.
    walk.Go({0, 0, 2}, 30);
    // Walking on the floor can produce hits as well; asking for a rigidbody singles out the crate.
    const auto touched = std::find_if(log->hits.begin(), log->hits.end(),
                                      [&](const ControllerColliderHit& hit) { return hit.rigidbody != nullptr; });
    ASSERT_NE(touched, log->hits.end());
    EXPECT_EQ(&touched->collider->GetGameObject(), crate);
    EXPECT_NEAR(touched->moveDirection.z, 1.0f, 0.01f);
    // The contact normal points from the crate back at the walker, against the direction of
    // movement.
    EXPECT_LT(touched->normal.z, -0.9f);
}

TEST(CharacterController, CollidersItCarriesMoveWithItForTheNextQuery) {
    Walk walk;
    walk.test.EmptyScene();
    Floor();
    walk.walker = Walker({0, 0.02f, 0});
    GameObject* shield = Box("Shield", {0, 1, 1}, {1, 1, 0.2f});
    shield->GetTransform().SetParent(&walk.walker->GetTransform());
    RaycastHit hit;
    // Querying once before the move means that any collider positions kept from this query would
    // be stale afterwards. No frame is stepped before the next raycast, so Move itself must make
    // the new positions visible.
    ASSERT_TRUE(Physics::Raycast({0, 1, -10}, {0, 0, 1}, hit, 50, LayerMask::All(), QueryTriggerInteraction::Ignore));
    walk.Controller().Move({5, -0.01f, 0});
    ASSERT_TRUE(Physics::Raycast({5, 1, -10}, {0, 0, 1}, hit, 50));
    EXPECT_EQ(hit.gameObject()->Name(), "Walker") << "the capsule itself is in front of its shield";
    // The shield spans z from 0.9 to 1.1, so a ray coming back from 1.5 meets it before the
    // capsule.
    ASSERT_TRUE(Physics::Raycast({5, 1, 1.5f}, {0, 0, -1}, hit, 50));
    EXPECT_EQ(hit.gameObject(), shield);
}

/*
 * Checks when triggers report colliders entering and leaving, how loose bodies rest and turn, and
 * how many fixed steps a frame runs. The trigger tests share a scene with a floor, a zone and a
 * walker, each of the last two with its own recorder, so both sides of a pair can be compared.
 * Most frames last 0.02 s, the length of one fixed step, so one call to step the engine advances
 * physics once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/PhysicsTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace physicstest;

namespace {

// The engine is the first member, so it exists before the objects are made and is torn down after
// the pointers are gone. The pointers do not own anything: once a test destroys the walker,
// neither it nor its log may be used.
struct TriggerScene {
    TestEngine test;
    GameObject* zone = nullptr;
    TriggerRecorder* zoneLog = nullptr;
    GameObject* walker = nullptr;
    TriggerRecorder* walkerLog = nullptr;

    explicit TriggerScene(Vector3 walkerFeet = {0, 0, -5}) {
        test.EmptyScene();
        Floor();
        // Covers -2 to 2 in x and z and 0 to 2 in y, standing on the floor. The default walker
        // starts at z = -5, clear of it.
        zone = Box("Zone", {0, 1, 0}, {4, 2, 4});
        zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
        zoneLog = zone->AddComponent<TriggerRecorder>();
        walker = Walker(walkerFeet);
        walkerLog = walker->AddComponent<TriggerRecorder>();
    }
    CharacterController& Controller() { return *walker->GetComponent<CharacterController>(); }
    // Walks along z in steps of 0.1 m, one frame each.
    void WalkTo(float z) {
        // Ends within 0.05 of the target. The limit of 400 frames, enough for 40 m, keeps a
        // blocked walker from looping without end.
        for (int i = 0; i < 400 && std::abs(walker->GetTransform().Position().z - z) > 0.05f; ++i) {
            // Clamped so that the last step covers just what is left instead of swinging past the
            // target.
            const float dz = std::clamp(z - walker->GetTransform().Position().z, -0.1f, 0.1f);
            // The small downward part keeps the walker pressed to the floor while it moves.
            Controller().Move({0, -0.01f, dz});
            test.Step(1, 0.02f);
        }
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(PhysicsTriggers, WalkingInAndOutRaisesEnterAndExitOnBothObjects) {
    TriggerScene scene;
    scene.test.Step(2, 0.02f);
    EXPECT_TRUE(scene.zoneLog->log.empty()) << "the walker starts outside";
    scene.WalkTo(0);
    EXPECT_EQ(scene.zoneLog->log, (Log{"enter:Walker"}));
    EXPECT_EQ(scene.walkerLog->log, (Log{"enter:Zone"}));
    // Passes right through and out beyond the zone's far side at z = 2.
    scene.WalkTo(6);
    EXPECT_EQ(scene.zoneLog->log, (Log{"enter:Walker", "exit:Walker"}));
    EXPECT_EQ(scene.walkerLog->log, (Log{"enter:Zone", "exit:Zone"}));
}

TEST(PhysicsTriggers, ACollidersStartingInsideEntersOnTheFirstStep) {
    TriggerScene scene({0, 0, 0});
    scene.test.Step(1, 0.02f);
    EXPECT_EQ(scene.zoneLog->log, (Log{"enter:Walker"}));
    scene.test.Step(5, 0.02f);
    EXPECT_EQ(scene.zoneLog->log, (Log{"enter:Walker"})) << "staying inside raises nothing more";
}

TEST(PhysicsTriggers, DisablingOrDestroyingWhileInsideRaisesExit) {
    {
        TriggerScene scene({0, 0, 0});
        scene.test.Step(1, 0.02f);
        scene.Controller().SetEnabled(false);
        // Read without a step in between, so the exit has to be raised by the disabling itself.
        EXPECT_EQ(scene.zoneLog->log, (Log{"enter:Walker", "exit:Walker"})) << "disabled: exit at once";
        scene.Controller().SetEnabled(true);
        scene.test.Step(1, 0.02f);
        // Only the last entry is checked, since the log still holds the first enter and exit.
        EXPECT_EQ(scene.zoneLog->log.back(), "enter:Walker") << "enabled again inside: enters again";
    }
    {
        TriggerScene scene({0, 0, 0});
        scene.test.Step(1, 0.02f);
        Object::Destroy(scene.walker);
        scene.test.Step(1, 0.02f);
        // The walker's own log went with it, so the zone's side is the one that can be read.
        EXPECT_EQ(scene.zoneLog->log, (Log{"enter:Walker", "exit:Walker"})) << "destroyed: exit";
        scene.test.Step(3, 0.02f);
        EXPECT_EQ(scene.zoneLog->log.size(), 2u);
        // The world must not keep a pair for a collider that no longer exists, or a later step
        // could raise the exit again.
        EXPECT_EQ(PhysicsWorld::Current().TriggerPairCount(), 0u);
    }
    {
        TriggerScene scene({0, 0, 0});
        scene.test.Step(1, 0.02f);
        scene.zone->SetActive(false);
        EXPECT_EQ(scene.walkerLog->log, (Log{"enter:Zone", "exit:Zone"})) << "the trigger itself switched off";
    }
}

TEST(PhysicsTriggers, StaticCollidersInsideATriggerRaiseNothing) {
    // The walker is put at z = -20, far outside the zone, so that any entry in the log could only
    // come from the rock.
    TriggerScene scene({0, 0, -20});
    Box("Rock", {0, 1, 0}, {1, 1, 1});
    scene.test.Step(3, 0.02f);
    EXPECT_TRUE(scene.zoneLog->log.empty()) << "a pair needs something that moves";
}

TEST(PhysicsTriggers, AFallingBodyEntersATriggerAndRestsOnTheFloor) {
    TriggerScene scene({0, 0, -20});
    GameObject* crate = Box("Crate", {0, 6, 0}, {0.5f, 0.5f, 0.5f});
    crate->AddComponent<Rigidbody>();
    // 3 seconds at 0.02 s a frame. The fall takes a little over one second, which leaves time to
    // settle.
    const int frames = 150;
    for (int i = 0; i < frames; ++i) scene.test.Step(1, 0.02f);
    EXPECT_EQ(scene.zoneLog->log, (Log{"enter:Crate"}));
    // Half the crate's height of 0.5 above a floor whose top is at 0.
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.25f, 0.05f) << "rests on the floor's top";
}

// Contacts past the pool kept ready come from the heap: every crate of a yard fuller than the
// pool still stands on the floor.
TEST(PhysicsBodies, MoreRestingBodiesThanThePoolHoldsAllStandOnTheFloor) {
    TestEngine test;
    test.EmptyScene();
    Floor();
    std::vector<GameObject*> crates;
    const int side = 20;
    // Stops the build if the pool grows until 400 crates no longer exceed it by more than 100,
    // because the test would then pass without leaving the pool.
    static_assert(side * side > PhysicsWorld::kContactPoolSize + 100);
    for (int i = 0; i < side * side; ++i) {
        // A grid with 2 m between centres, so crates of 0.5 touch only the floor. For example, i =
        // 21 gives column 1 and row 1, so x and z are both 1 * 2 - 20 = -18. A height of 0.3
        // starts each one 0.05 above its resting place.
        crates.push_back(Box("Crate", {static_cast<float>(i % side) * 2 - side, 0.3f, static_cast<float>(i / side) * 2 - side}, {0.5f, 0.5f, 0.5f}));
        crates.back()->AddComponent<Rigidbody>();
    }
    for (int i = 0; i < 50; ++i) test.Step(1, 0.02f);
    int standing = 0;
    // Each comparison adds 1 when the crate is within 0.05 of resting height and 0 otherwise, so
    // crates that sank or were thrown up are not counted.
    for (GameObject* crate : crates) standing += std::abs(crate->GetTransform().Position().y - 0.25f) < 0.05f;
    EXPECT_EQ(standing, side * side);
}

TEST(PhysicsBodies, AForceAtAPointPushesAndTurnsALooseBody) {
    TestEngine test;
    test.EmptyScene();
    // Without gravity the force below is the only cause of movement.
    Physics::SetGravity({0, 0, 0});
    GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1});
    auto* body = crate->AddComponent<Rigidbody>();
    // Pushes along z at 0.5 to the side of the centre. The turning effect is (0.5, 0, 0) x (0, 0,
    // 50) = (0, -25, 0), which is purely about y; the check below ignores its sign.
    body->AddForceAtPosition({0, 0, 50}, {0.5f, 0, 0});
    test.Step(1, 0.02f);
    EXPECT_GT(body->Velocity().z, 0.5f);
    EXPECT_GT(std::abs(body->AngularVelocity().y), 0.1f) << "pushed off centre, it turns";
    test.Step(10, 0.02f);
    EXPECT_GT(crate->GetTransform().Position().z, 0.1f) << "the pose is written back to the transform";
}

TEST(FixedStep, RunsAtTheFixedDeltaWithABoundPerFrame) {
    struct Counter : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    TestEngine test;
    test.EmptyScene();
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    test.Step(1, 0.1f);
    EXPECT_EQ(counter->steps, 5) << "0.1 s at 0.02 s a step";
    counter->steps = 0;
    // 0.3 s would call for 15 steps of 0.02 s, but the count is held at the limit per frame.
    test.Step(1, 0.3f);
    EXPECT_EQ(counter->steps, Engine::Current().GetTime().maximumFixedStepsPerFrame) << "a stall is not caught up";
    counter->steps = 0;
    // If the time left over from the long frame had been kept, this short one would run more than
    // its single step.
    test.Step(1, 0.02f);
    EXPECT_EQ(counter->steps, 1) << "the dropped backlog does not come back";
}

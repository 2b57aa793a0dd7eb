/*
 * Checks what rays and overlap spheres report about colliders in a small scene that each test
 * builds for itself. Objects are placed along the z axis in front of the origin, so expected
 * distances follow from a centre and half a depth. One group of tests runs the same query over
 * every collider shape; others vary layers, triggers, transforms and bad arguments. The click
 * tests send presses through the event system, which reaches colliders by way of the main camera,
 * and count the clicks that arrive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/ClickAction.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/PhysicsTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace physicstest;

namespace {

// One shape of each kind whose near face lies at z = 10, facing the origin.
struct ShapeCase {
    const char* name;
    // Creates the object only when called. The table is built before any scene exists, and each
    // object has to be made inside the scene of the loop pass that uses it.
    std::function<GameObject*()> make;
};

// The solid shapes are centred at z = 11 and reach 1 towards the origin, which puts their near
// side at 11 - 1 = 10.
std::vector<ShapeCase> ShapesFacingOrigin() {
    return {
        {"box", [] { return Box("Shape", {0, 0, 11}, {2, 2, 2}); }},
        {"sphere",
         [] {
             GameObject* object = GameObject::Create("Shape");
             object->GetTransform().SetPosition({0, 0, 11});
             object->AddComponent<SphereCollider>()->SetRadius(1);
             return object;
         }},
        {"capsule",
         [] {
             GameObject* object = GameObject::Create("Shape");
             object->GetTransform().SetPosition({0, 0, 11});
             auto* capsule = object->AddComponent<CapsuleCollider>();
             capsule->SetRadius(1);
             // The height runs across the ray, so only the radius decides where the near side
             // lies.
             capsule->SetHeight(4);
             return object;
         }},
        {"mesh",
         [] {
             // A square wall at z = 10 made of two triangles.
             GameObject* object = GameObject::Create("Shape");
             // The corners already carry z = 10, so the object itself stays at the origin.
             object->AddComponent<MeshCollider>()->SetMesh(
                 {{-2, -2, 10}, {2, -2, 10}, {2, 2, 10}, {-2, 2, 10}}, {0, 1, 2, 0, 2, 3});
             return object;
         }},
        {"height field",
         [] {
             // Ground at height 0 rotated to stand up as a wall: simpler to aim down at it instead.
             GameObject* object = GameObject::Create("Shape");
             // The position is a corner of the field, not its centre. With a size of 4 by 4 the
             // middle lands at x = -2 + 2 = 0 and z = 8 + 2 = 10.
             object->GetTransform().SetPosition({-2, 0, 8});
             // One height for each of the 3 by 3 samples, all level.
             std::vector<float> heights(9, 0.0f);
             object->AddComponent<HeightFieldCollider>()->SetHeights(3, 3, {4, 4}, heights);
             return object;
         }},
    };
}

}  // namespace

TEST(PhysicsQueries, RayCastFindsEachShapeAtItsSurface) {
    for (const ShapeCase& shape : ShapesFacingOrigin()) {
        // A new engine for each shape, so that a shape from an earlier pass cannot stand in the
        // way of the ray.
        TestEngine test;
        test.EmptyScene();
        shape.make();
        RaycastHit hit;
        // Converted to a string so that the text is compared and not the two pointers.
        const bool field = std::string(shape.name) == "height field";
        // The height field is ground: a ray from 5 above its middle, straight down.
        const Vector3 origin = field ? Vector3{0, 5, 10} : Vector3{0, 0, 0};
        const Vector3 direction = field ? Vector3{0, -1, 0} : Vector3{0, 0, 1};
        ASSERT_TRUE(Physics::Raycast(origin, direction, hit, 20)) << shape.name;
        // The ray to the field drops from y = 5 to ground at 0. The others travel from the origin
        // to z = 10.
        EXPECT_NEAR(hit.distance, field ? 5.0f : 10.0f, 0.05f) << shape.name;
        // The field's normal points along y and has no z part, while the other shapes face back
        // along the ray.
        EXPECT_NEAR(hit.normal.z, field ? 0.0f : -1.0f, 0.02f) << shape.name;
        EXPECT_NEAR(hit.point.z, 10.0f, 0.05f) << shape.name;
        EXPECT_EQ(hit.gameObject()->Name(), "Shape") << shape.name;
        // A limit of 4 is short of both the 5 to the field and the 10 to the other shapes.
        EXPECT_FALSE(Physics::Raycast(origin, direction, hit, 4)) << shape.name << ": beyond the maximum distance";
    }
}

TEST(PhysicsQueries, SphereOverlapFindsEachShapeIntoTheCallersBuffer) {
    for (const ShapeCase& shape : ShapesFacingOrigin()) {
        TestEngine test;
        test.EmptyScene();
        shape.make();
        Collider* found[4] = {};
        // The sphere reaches z = 9.7 + 0.5 = 10.2, just past the near side at 10. For the height
        // field its centre lies on the ground itself, inside the field's range of z from 8 to 12.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 9.7f}, 0.5f, found, 4), 1) << shape.name;
        ASSERT_NE(found[0], nullptr) << shape.name;
        EXPECT_EQ(found[0]->GetGameObject().Name(), "Shape") << shape.name;
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.5f, found, 4), 0) << shape.name << ": far from it";
    }
}

TEST(PhysicsQueries, LayerMaskAndTriggerPolicyDecideWhatARaySees) {
    TestEngine test;
    test.EmptyScene();
    const int ground = PhysicsLayers::NameToLayer("Ground");
    ASSERT_GT(ground, 0) << "the shipped layers name Ground";
    // The zone's near face is at 4.5 and the wall's at 9.5, so the zone hides the wall from any
    // ray that sees both.
    GameObject* zone = Box("Zone", {0, 0, 5}, {4, 4, 1});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    wall->SetLayer(ground);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "Zone") << "queries see triggers by default";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->Name(), "Wall");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50, LayerMask::GetMask({"Ground"})));
    EXPECT_EQ(hit.gameObject()->Name(), "Wall") << "the trigger is on Default, outside the mask";
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50, LayerMask::GetMask({"Water"})));

    Collider* found[1] = {};
    // The sphere spans z from 2.5 to 12.5 and touches both boxes, but the answer may not exceed
    // the capacity of one.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 5, found, 1), 1) << "a full buffer stops the count";
    // With the trigger left out the wall is the only match, so the content of the single slot is
    // certain and can be checked by name.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 5, found, 1, LayerMask::All(), QueryTriggerInteraction::Ignore),
              1);
    EXPECT_EQ(found[0]->GetGameObject().Name(), "Wall");
}

TEST(PhysicsQueries, QueriesFollowMovedAndDisabledColliders) {
    TestEngine test;
    test.EmptyScene();
    GameObject* wall = Box("Wall", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall->GetTransform().SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << "moved without a step: synced on the query";
    // The centre is at 20 and the box is 1 deep, so the near face is at 20 - 0.5.
    EXPECT_NEAR(hit.distance, 19.5f, 0.05f);
    wall->GetTransform().SetLocalScale({1, 1, 3});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Scaling z by 3 makes the half depth 1.5, which brings the near face to 20 - 1.5.
    EXPECT_NEAR(hit.distance, 18.5f, 0.05f) << "a new scale rebuilds the shape";
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    Object::Destroy(wall);
    // Destroying is followed by a frame before the query, unlike switching the object off above,
    // which the very next ray must respect.
    test.Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST(PhysicsQueries, ALayerChangedAfterTheColliderJoinedDecidesWhatQueriesSee) {
    TestEngine test;
    test.EmptyScene();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    // Every layer bit except the one for "Ignore Raycast", so a press through this camera can miss
    // the crate even though it stands in the middle of the view.
    camera->SetCullingMask(static_cast<int>(~LayerMask::GetMask({"Ignore Raycast"}).value));
    GameObject* crate = Box("Crate", {0, 0, 10}, {2, 2, 2});
    auto* click = crate->AddComponent<ClickAction>();
    int clicks = 0;
    click->OnClick().Subscribe([&] { ++clicks; });
    test.Step();  // in the world, seen by queries and the broad phase

    // What each kind of query should answer once the crate is on the given layer. The columns are
    // separate because each query filters by its own mask.
    struct Case {
        const char* layer;
        bool byDefault;    // the default ray layers
        bool byCollectable;
        bool pressed;      // the camera's culling mask leaves out "Ignore Raycast"
    };
    const Case cases[] = {
        {"Collectable", true, true, true},
        {"Ignore Raycast", false, false, false},
        {"Default", true, false, true},
    };
    const Vector2 centre{960, 540};
    for (const Case& c : cases) {
        // No step follows before the queries. The collider already joined the world under its old
        // layer, so the change has to reach it at once.
        crate->SetLayer(PhysicsLayers::NameToLayer(c.layer));
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit), c.byDefault) << c.layer;
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 50, LayerMask::GetMask({"Collectable"})), c.byCollectable)
            << c.layer;
        Collider* found[1] = {};
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 3, found, 1, LayerMask::GetMask({"Collectable"})),
                  c.byCollectable ? 1 : 0)
            << c.layer;
        // The counter runs on across the cases, so only the difference made by this press counts.
        const int before = clicks;
        EventSystem::Down(centre);
        EventSystem::Up(centre);
        EXPECT_EQ(clicks - before, c.pressed ? 1 : 0) << c.layer;
        // Lets a frame pass with the new layer, so that the next case again changes a collider
        // that is settled in the world.
        test.Step();
    }
}

TEST(PhysicsQueries, BadQueriesAnswerNothing) {
    TestEngine test;
    test.EmptyScene();
    // Gives the queries something to find, so that an empty answer comes from the bad argument and
    // not from an empty scene.
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit)) << "no direction";
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1));
    // Left uninitialised on purpose of no consequence: each call must report 0, and the entries
    // are not read.
    Collider* found[2];
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 1, found, 0), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 1, nullptr, 2), 0);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, NAN, found, 2), 0);
}

TEST(PhysicsQueries, ScreenRayOfTheCameraAndAPressOnAWorldCollider) {
    TestEngine test;
    test.EmptyScene();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    GameObject* target = Box("Crate", {0, 0, 10}, {2, 2, 2});
    auto* click = target->AddComponent<ClickAction>();
    int clicks = 0;
    click->OnClick().Subscribe([&] { ++clicks; });

    // The middle of a 1920 by 1080 screen. The camera is left at its starting pose, and this point
    // looks straight at the crate.
    const Vector2 centre{960, 540};
    RaycastHit hit;
    ASSERT_TRUE(Physics::ScreenRaycast(*camera, centre, hit));
    EXPECT_EQ(hit.gameObject(), target);
    EXPECT_FALSE(Physics::ScreenRaycast(*camera, {5, 5}, hit)) << "the corner of the screen looks past the crate";

    EventSystem::Down(centre);
    EventSystem::Up(centre);
    EXPECT_EQ(clicks, 1) << "the press reached the crate through the world camera";
    EventSystem::Down({5, 5});
    EventSystem::Up({5, 5});
    // The count stays at 1 because the second press, in the corner, has no collider under it.
    EXPECT_EQ(clicks, 1);
}

TEST(PhysicsLayersAsset, NamesAndMasks) {
    TestEngine test;
    EXPECT_EQ(PhysicsLayers::NameToLayer("Default"), 0);
    EXPECT_EQ(PhysicsLayers::LayerToName(PhysicsLayers::NameToLayer("Ground")), "Ground");
    // Unknown and empty names both give -1, so callers can tell them from layer 0, which is a real
    // one.
    EXPECT_EQ(PhysicsLayers::NameToLayer("No such layer"), -1);
    EXPECT_EQ(PhysicsLayers::NameToLayer(""), -1);
    EXPECT_EQ(PhysicsLayers::LayerToName(40), "");
    // Default is layer 0 and sets the bit 1 << 0 = 1. The unknown name adds nothing, and its -1
    // must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Default", "No such layer"}).value, 1u);
}

TEST(PhysicsQueries, ARayStartingInsideAColliderDoesNotHitIt) {
    TestEngine test;
    test.EmptyScene();
    // Surrounds the ray's origin, reaching 1 in each direction. The ray leaves through its far
    // side and must still report the wall behind it.
    Box("Room", {0, 0, 0}, {2, 2, 2});
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "Wall");
}

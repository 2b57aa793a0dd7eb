// The collision world at the island's size, each figure beside the same work done
// directly on Bullet in the same run (our layer may add at most a fifth).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BulletHeaders.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"

using namespace engine;

namespace {

constexpr int GridSide = 101;  // 100 x 100 quads: 20,000 triangles
// 100 quads along each side make a quad 2 m wide.
constexpr float IslandSize = 200;
constexpr int BoxCount = 2000;
constexpr int RayCount = 1000;
constexpr float RayLength = 20;

// Ground height, between 0.5 and 3.5. Mesh vertices, boxes, ray origins and walkers take their
// height from here, so changing it moves them together.
float HeightAt(float x, float z) { return 2 + 1.5f * std::sin(x * 0.05f) * std::cos(z * 0.07f); }

// The input that both sides of a comparison share. It is generated once, so our layer and Bullet
// get the same triangles, boxes and rays.
struct IslandData {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> boxes;
    std::vector<Vector3> rayOrigins, rayDirections;

    IslandData() {
        const float spacing = IslandSize / (GridSide - 1);
        for (int j = 0; j < GridSide; ++j)
            for (int i = 0; i < GridSide; ++i) {
                const float x = i * spacing, z = j * spacing;
                vertices.push_back({x, HeightAt(x, z), z});
            }
        for (int j = 0; j + 1 < GridSide; ++j)
            for (int i = 0; i + 1 < GridSide; ++i) {
                // a and b are neighbours along x, c and d the same two one row further in z. For
                // the first quad they are 0, 1, 101 and 102, giving triangles (0, 101, 1) and (1,
                // 101, 102), both wound so that their normals point up.
                const int a = j * GridSide + i, b = a + 1, c = a + GridSide, d = c + 1;
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            }
        // A fixed seed repeats the same layout in each run of a build. The draws below come from
        // one generator, so adding or reordering one shifts all that follow. Positions keep 5 m
        // from the edge.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(5, IslandSize - 5), angle(0, 6.2831853f);
        for (int k = 0; k < BoxCount; ++k) {
            const float x = across(random), z = across(random);
            // Half a metre up is half the height of a 1 m box, which puts its underside at ground
            // level below its centre.
            boxes.push_back({x, HeightAt(x, z) + 0.5f, z});
        }
        for (int k = 0; k < RayCount; ++k) {
            const float x = across(random), z = across(random), a = angle(random);
            rayOrigins.push_back({x, HeightAt(x, z) + 1.5f, z});
            // Normalized, so that RayLength is a true distance. The slope loses 0.15 m per metre
            // travelled horizontally: over flat ground a ray starting 1.5 m up lands after 10 m,
            // well within its 20.
            rayDirections.push_back(glm::normalize(Vector3{std::cos(a), -0.15f, std::sin(a)}));
        }
    }
};

// Built on the first call and kept until the program ends. BulletIsland depends on that, as its
// mesh points into these vectors.
const IslandData& Island() {
    static const IslandData data;
    return data;
}

EngineOptions QuietOptions() {
    EngineOptions options;
    options.persistentDataPath = std::filesystem::temp_directory_path() / "fishing-game-bench";
    options.clock = std::make_shared<ManualClock>();
    return options;
}

// The island in our layer: one mesh collider and 2,000 box colliders.
struct OurIsland {
    // A member, so the engine is up before the constructor body loads a scene and creates objects.
    Engine engine{QuietOptions()};
    OurIsland() {
        SceneManager::RegisterScene("PhysicsBench", Json{{"objects", Json::array()}});
        SceneManager::LoadScene("PhysicsBench");
        engine.Step(0.02f);
        const IslandData& data = Island();
        GameObject::Create("Island")->AddComponent<MeshCollider>()->SetMesh(data.vertices, data.triangles);
        for (const Vector3& position : data.boxes) {
            GameObject* box = GameObject::Create("Box");
            box->GetTransform().SetPosition(position);
            box->AddComponent<BoxCollider>();
        }
        // Done once after all objects are placed, and before timing, so the first measured batch
        // does not pay for it.
        PhysicsWorld::Current().SyncTransforms();
    }
};

// The same island built directly on Bullet.
struct BulletIsland {
    // Declaration order matters: the dispatcher takes the configuration's address, and the world
    // takes the addresses of all three members above it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;
    // Bullet takes half extents, so this is a 1 m cube. One shape serves all 2,000 boxes; only the
    // collision objects differ.
    btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    BulletIsland() {
        const IslandData& data = Island();
        // Bullet's default margin is 0.04. A box's margin lies inside its half extents, so the
        // cube keeps its outer size.
        boxShape.setMargin(0.02f);
        // Bullet keeps these pointers and strides and copies nothing, so the island's vectors must
        // not change or move while the mesh is in use. The casts are there only because the
        // interface takes non-const pointers.
        mesh = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(data.triangles.size() / 3), const_cast<int*>(data.triangles.data()), 3 * sizeof(int),
            static_cast<int>(data.vertices.size()), const_cast<float*>(&data.vertices[0].x), sizeof(Vector3));
        // The constructor builds the bounding volume tree, here with quantized boxes, so that cost
        // falls in the setup.
        meshShape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        Add(meshShape.get(), {0, 0, 0});
        for (const Vector3& position : data.boxes) Add(&boxShape, position);
    }
    // The pose must be set before the object is added, because the world computes its bounding box
    // at that moment. The world holds plain pointers; the objects vector owns them, and moving a
    // unique_ptr as the vector grows leaves the object's address unchanged.
    void Add(btCollisionShape* shape, const Vector3& position) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape);
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(bullet::ToBullet(position));
        object->setWorldTransform(pose);
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
        objects.push_back(std::move(object));
    }
};

void RayCasts_OurLayer(benchmark::State& state) {
    OurIsland island;
    const IslandData& data = Island();
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        for (int k = 0; k < RayCount; ++k)
            hits += Physics::Raycast(data.rayOrigins[k], data.rayDirections[k], hit, RayLength) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    // The average per batch of 1,000 rays. Read it beside the same counter of the Bullet run: the
    // times compare only if both hit about equally often.
    state.counters["hits per batch"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(RayCasts_OurLayer)->Unit(benchmark::kMillisecond);

void RayCasts_BulletFloor(benchmark::State& state) {
    BulletIsland island;
    const IslandData& data = Island();
    int hits = 0;
    for (auto _ : state) {
        for (int k = 0; k < RayCount; ++k) {
            const btVector3 from = bullet::ToBullet(data.rayOrigins[k]);
            // Bullet wants an end point and not a direction with a length.
            const btVector3 to = bullet::ToBullet(data.rayOrigins[k] + data.rayDirections[k] * RayLength);
            // A new callback for each ray, since it carries the closest hit found so far and would
            // cut the next ray short.
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            island.world.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits per batch"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(RayCasts_BulletFloor)->Unit(benchmark::kMillisecond);

// A walk of 4 m/s across the island, turning away from whatever it meets.
struct WalkPlan {
    Vector3 direction{1, 0, 0.3f};
    int turns = 0;
    // 4 m/s over 0.02 s is 0.08 m along the ground. The extra 0.02 m down keeps the walker pressed
    // to the ground on slopes.
    Vector3 Step() const { return glm::normalize(direction) * (4.0f * 0.02f) + Vector3{0, -0.02f, 0}; }
    // Each turn adds 2.1 radians, about 120 degrees. Three turns make 6.3, slightly more than a
    // full circle, so the fourth heading is about one degree off the first and the walk does not
    // retrace one triangle.
    void Turn() {
        ++turns;
        direction = Vector3{std::cos(turns * 2.1f), 0, std::sin(turns * 2.1f)};
    }
    // The 6 m border sends the walker back well before the mesh ends at 0 and 200.
    static bool Off(const Vector3& p) { return p.x < 6 || p.z < 6 || p.x > IslandSize - 6 || p.z > IslandSize - 6; }
};

void CharacterMove_OurLayer(benchmark::State& state) {
    OurIsland island;
    GameObject* walker = GameObject::Create("Walker");
    walker->GetTransform().SetPosition({100, HeightAt(100, 100) + 0.1f, 100});
    auto* controller = walker->AddComponent<CharacterController>();
    // Puts the capsule's centre 1 m above the object's position, matching the Bullet walker, whose
    // centre starts at ground + 1.1 where this object starts at ground + 0.1.
    controller->SetCenter({0, 1, 0});
    controller->Move({0, -0.05f, 0});
    WalkPlan plan;
    for (auto _ : state) {
        const CollisionFlags flags = controller->Move(plan.Step());
        if (flags & CollisionSides) plan.Turn();
        if (WalkPlan::Off(walker->GetTransform().Position())) {
            // The jump back to the middle is no part of a move, so it is not timed. The turn that
            // goes with it keeps the walker from taking the same path to the edge again.
            state.PauseTiming();
            walker->GetTransform().SetPosition({100, HeightAt(100, 100) + 0.1f, 100});
            plan.Turn();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(CharacterMove_OurLayer)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void CharacterMove_BulletFloor(benchmark::State& state) {
    // Three sweeps (up by the step, along, down) and a ground probe, straight on Bullet.
    BulletIsland island;
    // Bullet's capsule height is the distance between the centres of its end spheres: 1 + 2 * 0.5
    // makes 2 m in all.
    btCapsuleShape capsule(0.5f, 1.0f);
    Vector3 centre{100, HeightAt(100, 100) + 1.1f, 100};
    WalkPlan plan;
    // Returns how much of the way is free: 1 when nothing is hit, 0 when blocked at the start.
    auto sweep = [&](const Vector3& from, const Vector3& to) {
        btTransform a, b;
        a.setIdentity();
        b.setIdentity();
        a.setOrigin(bullet::ToBullet(from));
        b.setOrigin(bullet::ToBullet(to));
        btCollisionWorld::ClosestConvexResultCallback callback(a.getOrigin(), b.getOrigin());
        island.world.convexSweepTest(&capsule, a, b, callback);
        return callback.hasHit() ? callback.m_closestHitFraction : 1.0f;
    };
    for (auto _ : state) {
        const Vector3 step = plan.Step();
        const Vector3 up = centre + Vector3{0, 0.3f, 0};
        const float upFraction = sweep(centre, up);
        const Vector3 raised = centre + (up - centre) * upFraction;
        // The fall in step.y is left out here; the downward sweep takes care of height.
        const Vector3 along = raised + Vector3{step.x, 0, step.z};
        const float sideFraction = sweep(raised, along);
        if (sideFraction < 1) plan.Turn();
        const Vector3 moved = raised + (along - raised) * sideFraction;
        // Goes 0.36 m down after a raise of at most 0.3, so the walker can follow ground that
        // drops away.
        const Vector3 down = moved - Vector3{0, 0.3f + 0.02f + 0.04f, 0};
        const float downFraction = sweep(moved, down);
        // The 0.02 m keeps the capsule off the surface, so the next sweep does not start in
        // contact. On flat ground that gap repeats: raised to 0.32, the sweep stops at about 0.32
        // / 0.36 = 0.89 of its way, and 0.02 is added again. With nothing below, a step sinks 0.3
        // - 0.36 + 0.02 = -0.04 m.
        centre = moved + (down - moved) * downFraction + Vector3{0, 0.02f, 0};
        // The capsule ends 1 m below its centre, so the probe looks 0.2 m past its feet.
        const btVector3 probeFrom = bullet::ToBullet(centre), probeTo = bullet::ToBullet(centre - Vector3{0, 1.2f, 0});
        btCollisionWorld::ClosestRayResultCallback probe(probeFrom, probeTo);
        island.world.rayTest(probeFrom, probeTo, probe);
        benchmark::DoNotOptimize(probe.m_closestHitFraction);
        if (WalkPlan::Off(centre)) {
            centre = {100, HeightAt(100, 100) + 1.1f, 100};
            plan.Turn();
        }
    }
}
BENCHMARK(CharacterMove_BulletFloor)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

constexpr int TriggerCount = 200;
constexpr int BodyCount = 20;

// Layout and kicks for both fixed-step runs. Positions stay within 24 m of the middle, on a floor
// that reaches 30 m each way.
struct StepScene {
    std::vector<Vector3> triggers, bodies;
    StepScene() {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> across(-24, 24), height(1, 6);
        // Triggers are 2 m cubes centred at height 1, so they stand on the floor, whose top is at
        // 0. Braces evaluate left to right, which fixes the order of the draws.
        for (int k = 0; k < TriggerCount; ++k) triggers.push_back({across(random), 1, across(random)});
        for (int k = 0; k < BodyCount; ++k) bodies.push_back({across(random), height(random), across(random)});
    }
    // Depends only on body and round, so both runs hand out the same velocities: up to 3 m/s along
    // x and z, and 2 upwards.
    static Vector3 Kick(int body, int round) {
        return {std::sin(body * 1.7f + round) * 3, 2, std::cos(body * 2.3f + round) * 3};
    }
};

void FixedStep_OurLayer(benchmark::State& state) {
    Engine engine(QuietOptions());
    SceneManager::RegisterScene("StepBench", Json{{"objects", Json::array()}});
    SceneManager::LoadScene("StepBench");
    engine.Step(0.02f);
    const StepScene scene;
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    for (const Vector3& position : scene.triggers) {
        GameObject* trigger = GameObject::Create("Trigger");
        trigger->GetTransform().SetPosition(position);
        auto* box = trigger->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
    }
    std::vector<Rigidbody*> bodies;
    for (const Vector3& position : scene.bodies) {
        GameObject* ball = GameObject::Create("Ball");
        ball->GetTransform().SetPosition(position);
        ball->AddComponent<SphereCollider>()->SetRadius(0.3f);
        bodies.push_back(ball->AddComponent<Rigidbody>());
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    int round = 0;
    for (auto _ : state) {
        // The first kick comes in step 25, then every 25 steps. Without it the balls would come to
        // rest and the step would have little left to do.
        if (++round % 25 == 0)
            for (int k = 0; k < BodyCount; ++k) bodies[k]->SetVelocity(StepScene::Kick(k, round));
        // Called directly, so the rest of the engine's frame stays out of the figure.
        world.FixedUpdate();
    }
    state.counters["trigger pairs"] = static_cast<double>(world.TriggerPairCount());
}
BENCHMARK(FixedStep_OurLayer)->Unit(benchmark::kMicrosecond);

void FixedStep_BulletFloor(benchmark::State& state) {
    // The same bodies stepped and their trigger overlaps tested, straight on Bullet.
    const StepScene scene;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    // Only active objects get their bounding boxes refreshed, which spares the 201 static ones.
    // They must therefore be placed before they are added.
    world.setForceUpdateAllAabbs(false);
    btBoxShape floorShape(btVector3(30, 0.5f, 30)), triggerShape(btVector3(1, 1, 1));
    btSphereShape ballShape(0.3f);
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    auto place = [](btCollisionObject& object, const Vector3& position) {
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(bullet::ToBullet(position));
        object.setWorldTransform(pose);
    };
    auto floorObject = std::make_unique<btCollisionObject>();
    floorObject->setCollisionShape(&floorShape);
    place(*floorObject, {0, -0.5f, 0});
    // Group and mask: the floor is 1, the balls are 2 and meet floor and balls, the triggers are 4
    // with mask 0. Triggers thus form no pairs during the step and are found only by the contact
    // tests after it.
    world.addCollisionObject(floorObject.get(), 1, 2);
    statics.push_back(std::move(floorObject));
    for (const Vector3& position : scene.triggers) {
        auto trigger = std::make_unique<btCollisionObject>();
        trigger->setCollisionShape(&triggerShape);
        trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        place(*trigger, position);
        world.addCollisionObject(trigger.get(), 4, 0);
        statics.push_back(std::move(trigger));
    }
    btVector3 inertia;
    // Inertia for a mass of 1; left at zero, the balls would not spin.
    ballShape.calculateLocalInertia(1, inertia);
    for (const Vector3& position : scene.bodies) {
        auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &ballShape, inertia));
        place(*body, position);
        world.addRigidBody(body.get(), 2, 1 | 2);
        bodies.push_back(std::move(body));
    }
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        // Replaces the usual group and mask test, which would turn the triggers away because of
        // their mask 0, and leaves out floor and other balls.
        bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_collisionFilterGroup == 4; }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Called per contact point, so this counts points and not pairs as the counter of our
            // layer does.
            ++count;
            return 0;
        }
        int count = 0;
    };
    int round = 0;
    for (auto _ : state) {
        if (++round % 25 == 0)
            for (int k = 0; k < BodyCount; ++k) {
                bodies[k]->setLinearVelocity(bullet::ToBullet(StepScene::Kick(k, round)));
                // Setting a velocity does not wake a sleeping body; without this a ball at rest
                // would ignore its kick.
                bodies[k]->activate(true);
            }
        // With 0 as the substep limit Bullet makes exactly one step of the given 0.02 s, with no
        // time carried over between calls.
        world.stepSimulation(0.02f, 0, 0.02f);
        Overlaps overlaps;
        for (auto& body : bodies) world.contactTest(body.get(), overlaps);
        benchmark::DoNotOptimize(overlaps.count);
    }
}
BENCHMARK(FixedStep_BulletFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

// Speed of what the player's hands do every frame: the view ray and its publication, the
// look-at decision it drives, the outline of the collectables in reach and the footstep
// count, with 200 collectables and 100 mineables in the scene. Beside it, the floor: the two
// bare physics queries the frame makes (the ray and the overlap), in the same world.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/time/Time.h"
#include "world/interaction/LookAtController.h"
#include "world/player/FootstepPlayer.h"
#include "world/player/effects/CollectItemsOutlineManager.h"
#include "world/player/equipment/RaycastManager.h"

using namespace game;

namespace {

using bench::QuietLog;

std::string Box(const std::string& name, float x, float z, const std::string& layer, const std::string& extra) {
    return R"({ "name": ")" + name + R"(", "layer": ")" + layer + R"(", "transform": { "position": [)" +
           std::to_string(x) + ", 1.6, " + std::to_string(z) +
           R"(], "scale": [0.3, 0.3, 0.3] }, "components": [ { "type": "MeshRenderer", "_shape": "Box" },
              { "type": "BoxCollider" })" + extra + "] }";
}

struct HandsBench {
    QuietLog quiet;
    engine::EngineOptions options = [] {
        engine::EngineOptions o;
        o.dataRoot = FG_DATA_DIR;
        o.persistentDataPath = bench::FreshSaveFolder();
        return o;
    }();
    engine::Engine engine{options};
    LookAtController lookAt;

    HandsBench() {
        std::string objects = R"(
            { "name": "Models", "components": [
                { "type": "PlayerMovementModel", "_data": { "_uuid": "bench-movement" }, "_waterLevel": 0 },
                { "type": "CollectItemModel" }, { "type": "LookAtModel" },
                { "type": "FPObjectDataProvider", "_data": "assets/FPObjectData.json" } ] },
            { "name": "Player", "layer": "Player", "components": [
                { "type": "PlayerEventHandler", "_data": { "_uuid": "bench-player" } },
                { "type": "RaycastManager", "m_WorldCamera": { "ref": "/Player/Camera", "component": "Camera" },
                  "m_LayerMask": ["Default", "Collectable"], "m_HitBoxLayerMask": ["Default", "Collectable"] },
                { "type": "CollectItemsOutlineManager", "_layerMask": ["Collectable"] },
                { "type": "FootstepPlayer", "_groundStepIds": ["PlayerFootstep01"], "_waterStepIds": ["PlayerWaterStep01"],
                  "_waterSwimIds": ["PlayerSwim01"] } ],
              "children": [ { "name": "Camera", "transform": { "position": [0, 1.6, 0] },
                              "components": [ { "type": "Camera" } ] } ] })";
        // 200 collectables on a 20 x 10 grid 1.5 apart around the player, 100 mineables further out.
        for (int i = 0; i < 200; ++i)
            objects += ",\n" + Box("Bait" + std::to_string(i), -15 + 1.5f * static_cast<float>(i % 20) + 0.7f,
                                   -7 + 1.5f * static_cast<float>(i / 20) + 0.7f, "Collectable",
                                   R"(, { "type": "OutlineTarget" }, { "type": "GenericLookAtTarget", "_cursorID": 1, "_lookAtObjectType": "bait" })");
        for (int i = 0; i < 100; ++i)
            objects += ",\n" + Box("Bush" + std::to_string(i), -25 + 5 * static_cast<float>(i % 10),
                                   12 + 5 * static_cast<float>(i / 10), "Default",
                                   R"(, { "type": "MinableLookAtTarget", "toolID": "tool_shovel" })");
        objects += ",\n" + Box("Ahead", 0, 1.0f, "Default", R"(, { "type": "MinableLookAtTarget" })");
        engine::SceneManager::RegisterScene("Hands", engine::Json::parse("{ \"objects\": [" + objects + "] }"));
        engine::SceneManager::LoadScene("Hands");
        engine.Step(1.0f / 60.0f);
        lookAt.playerEventHandler.Assign(Find<PlayerEventHandler>());
        lookAt.lookAtModel.Assign(Find<LookAtModel>());
        lookAt._FPObjectDataProvider.Assign(Find<FPObjectDataProvider>());
        lookAt.Enable();
        Find<PlayerEventHandler>()->Velocity.Set(Vector3{0, 0, 1.7f});
        engine::Physics::SyncTransforms();
    }
    ~HandsBench() { lookAt.Disable(); }
    template <class T>
    static T* Find() {
        return engine::SceneManager::FindObjectOfType<T>();
    }
};

}  // namespace

// One frame of the hands: the ray hits the mineable ahead and is published (the look-at
// decision runs on it), the collectables within 4 units are outlined (20 at most) and one
// fixed step of footsteps counts. Budget: 50 us.
static void BM_HandsFrameWith200CollectablesAnd100Mineables(benchmark::State& state) {
    HandsBench bench;
    auto* ray = HandsBench::Find<RaycastManager>();
    auto* outlines = HandsBench::Find<CollectItemsOutlineManager>();
    auto* steps = HandsBench::Find<FootstepPlayer>();
    for (auto _ : state) {
        ray->CastViewRay();
        outlines->Update();
        steps->FixedUpdate();
    }
    state.counters["outlined"] = outlines->CollidersCount();
    state.counters["looked_at"] = HandsBench::Find<LookAtModel>()->lookAtTarget() != nullptr;
}
BENCHMARK(BM_HandsFrameWith200CollectablesAnd100Mineables)->Unit(benchmark::kMicrosecond);

// The floor: the same two physics queries without the game's work around them.
static void BM_HandsFrameFloorBarePhysicsQueries(benchmark::State& state) {
    HandsBench bench;
    const Vector3 eye{0, 1.6f, 0};
    std::array<engine::Collider*, 20> buffer{};
    const engine::LayerMask collectables = engine::LayerMask::GetMask({"Collectable"});
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(eye, Vector3{0, 0, 1}, hit, 1.5f));
        benchmark::DoNotOptimize(engine::Physics::OverlapSphere(Vector3{0, 0, 0}, 4, buffer.data(), 20, collectables));
    }
}
BENCHMARK(BM_HandsFrameFloorBarePhysicsQueries)->Unit(benchmark::kMicrosecond);

// Speed of the cast's per-frame work on the shipped main scene, the player on the pirate
// camp's shore: while an automatic aim is pending, every frame runs the zone test (the view
// ray against the throw mask, the depth ray below its hit, the zone's stock). Beside it, the
// floor: the same two bare ray casts in the same world, and one whole frame of the scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "bench/BenchScene.h"
#include "core/controllers/ControllersSystem.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/ui/EventSystem.h"
#include "fishing/FishingModel.h"
#include "fishing/cast/FishingInitController.h"
#include "fishing/zones/FishingZone.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/PlayerCameras.h"

using namespace game;

namespace {

using bench::DropUnknownComponents;

using bench::QuietLog;

// The executable's own components are not in this binary.
template <class T>
T* Find() {
    return engine::SceneManager::FindObjectOfType<T>();
}

struct CastBench {
    QuietLog quiet;
    engine::EngineOptions options = [] {
        engine::EngineOptions o;
        o.dataRoot = FG_DATA_DIR;
        o.persistentDataPath = bench::FreshSaveFolder();
        return o;
    }();
    engine::Engine engine{options};
    FishingInitController* cast = nullptr;
    Camera* eye = nullptr;

    CastBench() {
        engine::Json scene = bench::ReturningPlayersMainScene();
        for (auto& object : scene["objects"]) DropUnknownComponents(object);
        engine::SceneManager::RegisterScene("GameScene", scene);
        engine::SceneManager::LoadScene("GameScene");
        for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
        cast = dynamic_cast<FishingInitController*>(
            Find<ControllersSystem>()->ActiveController(ControllerID::FishingInitController));
        eye = Find<PlayerCameras>()->CameraWorld();
        // On the pirate camp's shore, looking down at its water.
        GameObject* water = engine::EventSystem::FindByPath("/World/FishingZones/PirateCampWater");
        if (!cast || !eye || !water) throw std::runtime_error("the main scene did not load");
        const Vector3 target = water->GetTransform().Position();
        Transform& player = Find<PlayerEventHandler>()->GetTransform();
        player.SetPosition(target + Vector3{5.6f, 0.85f, 0});
        const Vector3 from = player.Position() + Vector3{0, 1.6f, 0};
        player.SetRotation(Math::LookRotation(glm::normalize(Vector3{-1, 0, 0}), Math::Up));
        const Vector3 d = target - from;
        const float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Math::Rad2Deg;
        eye->GetTransform().SetLocalEulerAngles(Vector3{pitch, 0, 0});
        engine::Physics::SyncTransforms();
    }
};

}  // namespace

// The zone test the pending automatic throw runs every frame. Budget: 10 us.
static void BM_CastAimTestOnTheIslands(benchmark::State& state) {
    CastBench bench;
    RaycastHit hit;
    FishingZone* zone = nullptr;
    for (auto _ : state) benchmark::DoNotOptimize(bench.cast->RaycastFishingZone(hit, zone));
    state.counters["holds"] = zone != nullptr;
}
BENCHMARK(BM_CastAimTestOnTheIslands)->Unit(benchmark::kMicrosecond);

// The floor: the view ray and the depth ray alone, with the same masks.
static void BM_CastAimTestFloorBareRays(benchmark::State& state) {
    CastBench bench;
    const FishingModel* fishing = Find<FishingModel>();
    const LayerMask throwMask{static_cast<std::uint32_t>(fishing->FishingThrowMask())};
    const LayerMask bottomMask{static_cast<std::uint32_t>(fishing->FishingBottomMask())};
    const Transform& view = bench.eye->GetTransform();
    for (auto _ : state) {
        RaycastHit hit;
        RaycastHit bottom;
        const bool found = engine::Physics::Raycast(view.Position(), view.Forward(), hit, 10, throwMask,
                                                    engine::QueryTriggerInteraction::Collide);
        benchmark::DoNotOptimize(found && !engine::Physics::Raycast(hit.point, Vector3{0, -1, 0}, bottom, 0.5f,
                                                                    bottomMask, engine::QueryTriggerInteraction::Ignore));
    }
}
BENCHMARK(BM_CastAimTestFloorBareRays)->Unit(benchmark::kMicrosecond);

// For scale: one whole headless frame of the main scene.
static void BM_CastAimTestScaleOneFrame(benchmark::State& state) {
    CastBench bench;
    for (auto _ : state) bench.engine.Step(1.0f / 60.0f);
}
BENCHMARK(BM_CastAimTestScaleOneFrame)->Unit(benchmark::kMicrosecond);

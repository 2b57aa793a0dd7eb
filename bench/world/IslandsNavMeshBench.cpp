// The creatures' navigation mesh, built from the islands' ground while the main scene loads:
// the whole build (gathering the ground's triangles, then Recast and Detour) beside gathering
// the triangles alone. Aim: the build at most 30 ms, within the scene's 150 ms load.
#include <benchmark/benchmark.h>

#include "bench/BenchScene.h"
#include "engine/scene/SceneManager.h"
#include "world/islands/IslandsNavMesh.h"

using namespace engine;

namespace {

struct LoadedIslands {
    bench::QuietLog quiet;
    std::unique_ptr<Engine> engine;
    game::IslandsNavMesh* builder = nullptr;
    LoadedIslands() {
        EngineOptions options;
        options.dataRoot = FG_DATA_DIR;
        options.persistentDataPath = bench::FreshSaveFolder();
        engine = std::make_unique<Engine>(options);
        Json scene = bench::ReturningPlayersMainScene();
        for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
        SceneManager::RegisterScene("BenchScene", scene);
        SceneManager::LoadScene("BenchScene");
        engine->Step(1.0f / 60.0f);
        builder = SceneManager::FindObjectOfType<game::IslandsNavMesh>();
    }
};

void BM_BuildIslandsNavMesh(benchmark::State& state) {
    LoadedIslands islands;
    if (!islands.builder) return state.SkipWithError("the scene has no navigation mesh");
    for (auto _ : state)
        if (!islands.builder->Build()) state.SkipWithError("the build failed");
    state.counters["polygons"] = islands.builder->Mesh() ? islands.builder->Mesh()->PolygonCount() : 0;
}

void BM_GatherIslandsGroundFloor(benchmark::State& state) {
    LoadedIslands islands;
    if (!islands.builder) return state.SkipWithError("the scene has no navigation mesh");
    std::size_t triangles = 0;
    for (auto _ : state) {
        const auto gathered = islands.builder->Gather();
        triangles = gathered.indices.size() / 3;
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

}  // namespace

BENCHMARK(BM_BuildIslandsNavMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GatherIslandsGroundFloor)->Unit(benchmark::kMillisecond);

// The main scene with its five zones, headless: loading it (every object, component, record
// and template built and woken) beside loading an empty scene, and one frame of it (every
// bait point, mineable, collectable and zone component stepping) beside an empty scene's
// frame. Aims: the load at most 150 ms, a frame at most 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

using bench::DropUnknownComponents;

Json MainScene() {
    Json scene = bench::ReturningPlayersMainScene();
    for (Json& object : scene["objects"]) DropUnknownComponents(object);
    return scene;
}

Json EmptyScene() { return Json{{"objects", Json::array()}}; }

// An engine on a fresh, empty save folder.
struct BenchEngine {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fishing-game-islands-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    BenchEngine() {
        std::filesystem::remove_all(folder);
        EngineOptions options;
        options.dataRoot = FG_DATA_DIR;
        options.persistentDataPath = folder;
        engine = std::make_unique<Engine>(options);
    }
    ~BenchEngine() {
        engine.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

void Load(benchmark::State& state, Json (*makeScene)()) {
    std::unique_ptr<BenchEngine> bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.reset();  // the previous engine goes down outside the timing
        bench = std::make_unique<BenchEngine>();
        SceneManager::RegisterScene("BenchScene", makeScene());
        state.ResumeTiming();
        SceneManager::LoadScene("BenchScene");
        state.PauseTiming();
        if (!SceneManager::GetSceneByName("BenchScene")) state.SkipWithError("the scene did not load");
        state.ResumeTiming();
    }
}

void Frame(benchmark::State& state, Json (*makeScene)()) {
    BenchEngine bench;
    SceneManager::RegisterScene("BenchScene", makeScene());
    SceneManager::LoadScene("BenchScene");
    for (int i = 0; i < 120; ++i) bench.engine->Step(1.0f / 60.0f);  // past start-up, everything spawned
    for (auto _ : state) bench.engine->Step(1.0f / 60.0f);
}

void BM_LoadGameSceneWithIslands(benchmark::State& state) { Load(state, MainScene); }
void BM_LoadEmptySceneFloor(benchmark::State& state) { Load(state, EmptyScene); }
void BM_FrameOfGameSceneWithIslands(benchmark::State& state) { Frame(state, MainScene); }
void BM_FrameOfEmptySceneFloor(benchmark::State& state) { Frame(state, EmptyScene); }

}  // namespace

BENCHMARK(BM_LoadGameSceneWithIslands)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadEmptySceneFloor)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FrameOfGameSceneWithIslands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOfEmptySceneFloor)->Unit(benchmark::kMicrosecond);

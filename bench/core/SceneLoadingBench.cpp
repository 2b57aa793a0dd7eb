// From the start scene to the main scene active, headless, with an empty data folder: the
// whole start of the game in frames of 1/60 s, the 0.2 s wait included (its frames do next
// to nothing). The main scene is the shipped one without the executable's own components.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"

using namespace engine;

namespace {

// The whole shipped main scene: the injection links objects across it (the player, the
// world), so keeping only some roots would fail the load.
Json GameObjectsOfMainScene() {
    Json scene = bench::ReturningPlayersMainScene();
    for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    return scene;
}

void BM_SceneLoadingStartSceneToGameSceneActive(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("fishing-game-loading-bench-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        EngineOptions options;
        options.dataRoot = FG_DATA_DIR;
        options.persistentDataPath = folder;
        Engine engine(options);
        const Json main = GameObjectsOfMainScene();
        const auto start = std::chrono::steady_clock::now();
        SceneManager::RegisterScene("GameScene", main);
        SceneManager::LoadScene("StartScene");
        frames = 0;
        while (!SceneManager::GetActiveScene() || SceneManager::GetActiveScene()->Name() != "GameScene") {
            engine.Step(1.0f / 60.0f);
            if (++frames > 600) {
                state.SkipWithError("GameScene never became active");
                break;
            }
        }
        const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
    }
    state.counters["frames"] = frames;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_SceneLoadingStartSceneToGameSceneActive)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

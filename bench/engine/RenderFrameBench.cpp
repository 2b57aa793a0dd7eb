// The main scene drawn at 1280x720 offscreen (Mesa's software renderer where
// there is no GPU): one engine frame, the world and the canvas, swap and finish.
// Reports the median frame time; the aim is 8 ms or less (120 frames a second).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WorldRenderer.h"

using namespace engine;

namespace {

void BM_RenderMainScene(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A fresh save folder: the player starts at the spawn, whatever an earlier run saved.
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("fishing-game-render-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    options.persistentDataPath = saves;
    options.headless = false;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    Engine engine(options);
    GameWindow window;
    WindowSettings settings;
    std::string error;
    if (!window.Open(settings, error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    SceneManager::RegisterScene("BenchGameScene", scene);
    SceneManager::LoadScene("BenchGameScene");
    if (!SceneManager::GetSceneByName("BenchGameScene")) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    for (int i = 0; i < 5; ++i) {
        engine.Step(1.0f / 120.0f);
        window.Render();
        window.Present();
    }
    glFinish();

    // Process CPU time counts the software renderer's threads too: a figure that
    // holds when the machine is busy with other work and the wall clock does not.
    auto processMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const double cpuStart = processMilliseconds();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window.PumpEvents();
        engine.Step(1.0f / 120.0f);
        window.Render();
        window.Present();
        glFinish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuTotal = processMilliseconds() - cpuStart;
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) state.counters["cpu_ms_per_frame"] = cpuTotal / static_cast<double>(milliseconds.size());
    if (!milliseconds.empty()) {
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    }
    state.counters["meshes"] = window.World().LastStats().meshes;
    engine.Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);
}

}  // namespace

BENCHMARK(BM_RenderMainScene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

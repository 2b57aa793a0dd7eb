// The main scene drawn offscreen (Mesa's software renderer where there is no GPU): one
// engine frame, the world and the canvas, swap and finish, at 1280x720 and 1560x720.
// Its floor, in the same run: BM_ClearSwap, the same window and context doing nothing but
// clear and swap. Each frame reports its median and 90th percentile and, beside the floor
// measured before it at the same size, the ratio of medians (the aim: 4 or less).
// The layer runs draw one layer of the world alone (terrain, sky, other meshes, water), so
// the table says where a frame's time goes.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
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

// The floor's median per screen size, for the frames measured after it.
std::map<std::pair<int, int>, double>& FloorMedians() {
    static std::map<std::pair<int, int>, double> medians;
    return medians;
}

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the benchmark's iterations through one frame each and reports median, p90 and the
// process CPU time per frame (which counts the software renderer's threads too).
template <typename Frame>
double MeasureFrames(benchmark::State& state, Frame&& frame) {
    const double cpuStart = ProcessMilliseconds();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        glFinish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (milliseconds.empty()) return 0;
    const double cpuTotal = ProcessMilliseconds() - cpuStart;
    std::sort(milliseconds.begin(), milliseconds.end());
    const double median = milliseconds[milliseconds.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["cpu_ms_per_frame"] = cpuTotal / static_cast<double>(milliseconds.size());
    return median;
}

struct Saves {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fishing-game-render-bench-" + std::to_string(::getpid()));
    Saves() { std::filesystem::remove_all(folder); }
    ~Saves() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

EngineOptions WindowOptions(const Saves& saves, int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    // A fresh save folder: the player starts at the spawn, whatever an earlier run saved.
    options.persistentDataPath = saves.folder;
    options.headless = false;
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

// The game's window at the benchmark's size; a benchmark without one is skipped, saying why.
bool OpenWindow(benchmark::State& state, GameWindow& window, int width, int height) {
    WindowSettings settings;
    settings.width = width;
    settings.height = height;
    std::string error;
    if (window.Open(settings, error)) return true;
    state.SkipWithError(("no window: " + error).c_str());
    return false;
}

void BM_ClearSwap(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Saves saves;
    Engine engine(WindowOptions(saves, width, height));
    GameWindow window;
    if (!OpenWindow(state, window, width, height)) return;
    auto frame = [&] {
        window.PumpEvents();
        glClearColor(0.4f, 0.6f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Present();
    };
    for (int i = 0; i < 5; ++i) frame();
    glFinish();
    FloorMedians()[{width, height}] = MeasureFrames(state, frame);
    engine.Shutdown();
}

// range(2): which layers of the world are drawn (WorldRenderer::Layers bits).
void BM_RenderMainScene(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Saves saves;
    Engine engine(WindowOptions(saves, width, height));
    GameWindow window;
    if (!OpenWindow(state, window, width, height)) return;
    Json scene = bench::ReturningPlayersMainScene();
    for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    SceneManager::RegisterScene("BenchGameScene", scene);
    SceneManager::LoadScene("BenchGameScene");
    if (!SceneManager::GetSceneByName("BenchGameScene")) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    window.World().SetLayers(static_cast<unsigned>(state.range(2)));
    auto frame = [&] {
        window.PumpEvents();
        engine.Step(1.0f / 120.0f);
        window.Render();
        window.Present();
    };
    for (int i = 0; i < 20; ++i) frame();  // long enough for what stands still to be merged
    glFinish();
    const double median = MeasureFrames(state, frame);
    if (auto floor = FloorMedians().find({width, height}); floor != FloorMedians().end() && floor->second > 0)
        state.counters["x_floor"] = median / floor->second;
    bench::ReportFragments(state, window.World(), width, height, frame);
    const WorldRenderer::Stats& stats = window.World().LastStats();
    state.counters["meshes"] = stats.meshes;
    state.counters["culled"] = stats.culled;
    state.counters["batched"] = stats.batched;
    state.counters["mesh_triangles"] = stats.meshTriangles;
    state.counters["terrain_triangles"] = stats.terrainTriangles;
    engine.Shutdown();
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({1280, 720})->Args({1560, 720});
}

void SizesAndLayers(benchmark::internal::Benchmark* b) {
    b->ArgNames({"w", "h", "layers"});
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1560, 720}})
        b->Args({width, height, WorldRenderer::kAllLayers});
    using L = WorldRenderer::Layer;
    for (unsigned layer : {L::kTerrain, L::kSky, L::kMeshes, L::kWater, 0u}) b->Args({1280, 720, layer});
}

}  // namespace

BENCHMARK(BM_ClearSwap)->Apply(Sizes)->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderMainScene)->Apply(SizesAndLayers)->Unit(benchmark::kMillisecond);

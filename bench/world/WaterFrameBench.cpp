// The window frame of the whole main scene at 1280x720 offscreen (Mesa's software renderer
// where there is no GPU) at the sea's plain level and at the level with its reflection, set
// directly. Aims: 8 ms median at the default level, 16 ms at the reflecting one. Their floor,
// in the same run and measured first: BM_WaterFrameFloor, the same window and context doing
// nothing but clear and swap; each frame reports its median, p90 and the ratio to the floor.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchScene.h"
#include "core/graphics/WaterQualityModel.h"
#include "engine/scene/SceneManager.h"
#include "engine/terrain/Terrain.h"
#include "engine/window/GameWindow.h"
#include "world/water/WaterReflectionController.h"

using namespace engine;

namespace {

double& FloorMedian() {
    static double median = 0;
    return median;
}

template <typename Frame>
double MeasureFrames(benchmark::State& state, Frame&& frame) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        glFinish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (milliseconds.empty()) return 0;
    std::sort(milliseconds.begin(), milliseconds.end());
    const double median = milliseconds[milliseconds.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    return median;
}

bool OpenWindow(benchmark::State& state, GameWindow& window) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    std::string error;
    if (window.Open(settings, error)) return true;
    state.SkipWithError(("no window: " + error).c_str());
    return false;
}

void BM_WaterFrameFloor(benchmark::State& state) {
    Engine engine(bench::WindowedOptions());
    GameWindow window;
    if (!OpenWindow(state, window)) return;
    auto frame = [&] {
        window.PumpEvents();
        glClearColor(0.4f, 0.6f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Present();
    };
    for (int i = 0; i < 5; ++i) frame();
    glFinish();
    FloorMedian() = MeasureFrames(state, frame);
    engine.Shutdown();
}

// range(0): the water level (WaterQualitySettingsID); range(1): the aim in milliseconds.
void BM_WaterFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    Engine engine(bench::WindowedOptions());
    GameWindow window;
    if (!OpenWindow(state, window)) return;
    engine::Json scene = bench::ReturningPlayersMainScene();
    for (engine::Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    SceneManager::RegisterScene("BenchWaterScene", scene);
    SceneManager::LoadScene("BenchWaterScene");
    auto* quality = SceneManager::FindObjectOfType<game::WaterQualityModel>();
    if (!quality) {
        state.SkipWithError("the main scene has no water level");
        return;
    }
    auto frame = [&] {
        window.PumpEvents();
        engine.Step(1.0f / 120.0f);
        window.Render();
        window.Present();
    };
    // The graphics preset sets the water level as the controllers start: set ours after it.
    for (int i = 0; i < 5; ++i) frame();
    quality->SetWaterQualitySettingsID(static_cast<game::WaterQualitySettingsID>(state.range(0)));
    for (int i = 0; i < 5; ++i) frame();
    glFinish();
    auto* reflection = SceneManager::FindObjectOfType<game::WaterReflectionController>();
    const auto rendersBefore = reflection && reflection->ReflectionTexture() ? reflection->ReflectionTexture()->RenderCount() : 0;
    const double median = MeasureFrames(state, frame);
    if (FloorMedian() > 0) state.counters["x_floor"] = median / FloorMedian();
    state.counters["floor_ms"] = FloorMedian();
    state.counters["aim_ms"] = static_cast<double>(state.range(1));
    const auto rendersAfter = reflection && reflection->ReflectionTexture() ? reflection->ReflectionTexture()->RenderCount() : 0;
    state.counters["reflection_renders_per_frame"] =
            static_cast<double>(rendersAfter - rendersBefore) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    bench::ReportFragments(state, window.World(), 1280, 720, frame);
    state.counters["meshes"] = window.World().LastStats().meshes;
    // The ground under the sea is left out: what the frame drew of all the terrains' triangles.
    double allTerrain = 0;
    for (const Terrain* terrain : SceneManager::FindObjectsOfType<Terrain>())
        allTerrain += static_cast<double>(terrain->GetMesh().indices.size() / 3);
    state.counters["terrain_triangles"] = window.World().LastStats().terrainTriangles;
    state.counters["terrain_triangles_all"] = allTerrain;
    state.counters["cameras"] = window.World().LastStats().cameras;
    engine.Shutdown();
}

}  // namespace

BENCHMARK(BM_WaterFrameFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterFrame)->ArgNames({"level", "aim_ms"})->Args({1, 8})->Args({3, 16})->Unit(benchmark::kMillisecond);

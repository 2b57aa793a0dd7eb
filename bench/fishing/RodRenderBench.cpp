// The main scene drawn at 1280x720 offscreen (Mesa's software renderer where there is no
// GPU) during a pull: the rod, the taut line and the drag on the water, and the pull screen.
// Its floor is BM_RenderMainScene, the same scene with nothing fishing, in the same run
// (--benchmark_filter=RenderMainScene). The aim is 8 ms or less.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WorldRenderer.h"
#include "fishing/FishingModel.h"
#include "fishing/rod/FishingLine.h"

using namespace engine;

namespace {


void BM_RenderMainScene_Pull(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine engine(bench::WindowedOptions());
    GameWindow window;
    WindowSettings settings;
    std::string error;
    if (!window.Open(settings, error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    // The developer preview: the player on a shore, the rod thrown and a fish that stays on.
    SceneManager::RegisterScene("BenchPullScene",
                                bench::MainSceneWith(R"({ "name": "Preview", "components": [ { "type": "FishingPullPreview" } ] })"));
    SceneManager::LoadScene("BenchPullScene");
    for (int i = 0; i < 200; ++i) {
        engine.Step(1.0f / 60.0f);
        window.Render();
        window.Present();
    }
    glFinish();
    auto* fishing = SceneManager::FindObjectOfType<game::FishingModel>();
    auto* line = SceneManager::FindObjectOfType<game::FishingLine>();
    if (!fishing || fishing->state() != game::FishingState::pulling || !line || !line->IsShown()) {
        state.SkipWithError("no pull with a line on screen");
        return;
    }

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
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) {
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    }
    state.counters["meshes"] = window.World().LastStats().meshes;
    engine.Shutdown();
}

}  // namespace

BENCHMARK(BM_RenderMainScene_Pull)->Unit(benchmark::kMillisecond);

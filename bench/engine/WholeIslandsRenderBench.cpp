// The main scene drawn offscreen with every island in view: the camera lifted above the camp
// and turned down over the five zones, so every prop, board and barrier is drawn or culled by
// the camera's frustum alone. Its floor, in the same run: BM_RenderMainScene (the spawn's view).
// The aim: 8 ms or less a frame on the software renderer at 1280x720.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WorldRenderer.h"

using namespace engine;

namespace {

void BM_RenderWholeIslands(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("fishing-game-islands-render-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    {
        EngineOptions options;
        options.dataRoot = FG_DATA_DIR;
        options.persistentDataPath = saves;
        options.headless = false;
        options.screenWidth = width;
        options.screenHeight = height;
        Engine engine(options);
        GameWindow window;
        WindowSettings settings;
        settings.width = width;
        settings.height = height;
        std::string error;
        if (!window.Open(settings, error)) {
            state.SkipWithError(("no window: " + error).c_str());
            return;
        }
        Json scene = bench::ReturningPlayersMainScene();
        for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
        SceneManager::RegisterScene("BenchGameScene", scene);
        SceneManager::LoadScene("BenchGameScene");
        // Above the sea south of the boat, looking north over the camp to the rocks and the lake.
        const Vector3 eye{37, 40, -30}, target{37, 0, 38};
        auto frame = [&] {
            window.PumpEvents();
            engine.Step(1.0f / 120.0f);
            if (Camera* camera = Camera::Main()) {
                camera->SetFarClipPlane(std::max(camera->FarClipPlane(), 160.0f));
                camera->GetTransform().SetPosition(eye);
                camera->GetTransform().SetRotation(Math::LookRotation(glm::normalize(target - eye)));
            }
            window.Render();
            window.Present();
        };
        for (int i = 0; i < 20; ++i) frame();  // long enough for what stands still to be merged
        glFinish();
        std::vector<double> milliseconds;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            frame();
            glFinish();
            milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(milliseconds.begin(), milliseconds.end());
        if (!milliseconds.empty()) {
            state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
            state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
        }
        bench::ReportFragments(state, window.World(), width, height, frame);
        const WorldRenderer::Stats& stats = window.World().LastStats();
        state.counters["meshes"] = stats.meshes;
        state.counters["culled"] = stats.culled;
        state.counters["batched"] = stats.batched;
        state.counters["mesh_triangles"] = stats.meshTriangles;
        engine.Shutdown();
    }
    std::error_code ignored;
    std::filesystem::remove_all(saves, ignored);
}

}  // namespace

BENCHMARK(BM_RenderWholeIslands)->Args({1280, 720})->Args({1560, 720})->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);

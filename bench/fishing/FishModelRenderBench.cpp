// The main scene drawn at 1280x720 offscreen just after a catch, the fish's model hanging from
// the rod at the middle of the view, with the frame held still: fish=1 draws it, fish=0 is the
// same frame with the fish's renderers off, its floor in the same run
// (--benchmark_filter=FishModel). The frame aim is 8 ms or less.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/BenchScene.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderState.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WorldRenderer.h"

using namespace engine;

namespace {

void BM_RenderFrame_FishModel(benchmark::State& state) {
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
    // A pull on a shore, won at its 200th frame: the rod lifts the fish into view.
    SceneManager::RegisterScene("BenchFishScene", bench::MainSceneWith(R"({ "name": "Preview", "components": [
        { "type": "FishingPullPreview" },
        { "type": "FishCardPreview", "_fish": "Fish7", "_weight": 950, "_success": true, "_frames": 200 } ] })"));
    SceneManager::LoadScene("BenchFishScene");
    for (int i = 0; i < 216; ++i) {
        engine.Step(1.0f / 60.0f);
        window.Render();
        window.Present();
    }
    std::size_t triangles = 0;
    int fishRenderers = 0;
    for (Renderer* renderer : engine.GetRender().renderers) {
        if (renderer->RendererKind() != Renderer::Kind::Mesh) continue;
        auto* mesh = static_cast<MeshRenderer*>(renderer);
        if (!mesh->MeshName().starts_with("fish/") || !mesh->IsActiveAndEnabled()) continue;
        ++fishRenderers;
        if (const MeshData* data = mesh->Mesh()) triangles += data->TriangleCount();
    }
    if (fishRenderers == 0) {
        state.SkipWithError("no fish on the rod");
        return;
    }
    if (state.range(0) == 0)
        for (Renderer* renderer : std::vector<Renderer*>(engine.GetRender().renderers))
            if (renderer->RendererKind() == Renderer::Kind::Mesh &&
                static_cast<MeshRenderer*>(renderer)->MeshName().starts_with("fish/"))
                renderer->SetEnabled(false);
    glFinish();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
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
    state.counters["fish_triangles"] = static_cast<double>(state.range(0) ? triangles : 0);
    state.counters["meshes"] = window.World().LastStats().meshes;
    engine.Shutdown();
}

}  // namespace

BENCHMARK(BM_RenderFrame_FishModel)->Arg(1)->Arg(0)->ArgName("fish")->Unit(benchmark::kMillisecond);

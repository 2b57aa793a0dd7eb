// Opening the quests window over a fresh game's six quests, headless: the views system shows
// the pooled window, its controller builds the entries' data from the live quests (texts,
// icons, progress, the reroll's price) and fills the main entry and the list. The aim: at most
// 1 ms of work for the open. The floor in the same run opens and closes the centre dot, a view
// with no controller, through the same views system.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchScene.h"
#include "core/views/ViewsSystem.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "quests/window/QuestsViewModel.h"

using namespace game;

namespace {

engine::EngineOptions HeadlessOptions() {
    engine::EngineOptions options;
    options.persistentDataPath = bench::FreshSaveFolder();
    options.dataRoot = FG_DATA_DIR;
    options.headless = true;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    return options;
}

bool LoadGameScene(benchmark::State& state, Engine& engine) {
    Json scene = bench::ReturningPlayersMainScene();
    for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    SceneManager::RegisterScene("QuestsWindowBenchScene", scene);
    SceneManager::LoadScene("QuestsWindowBenchScene");
    if (!SceneManager::GetSceneByName("QuestsWindowBenchScene")) {
        state.SkipWithError("the main scene did not load");
        return false;
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    return true;
}

double& DotFloorMedian() {
    static double median = 0;
    return median;
}

void BM_QuestsWindowDotFloor(benchmark::State& state) {
    bench::QuietLog quiet;
    Engine engine(HeadlessOptions());
    if (!LoadGameScene(state, engine)) return;
    auto* views = SceneManager::FindObjectOfType<ViewsSystem>();
    IView* dot = nullptr;
    DotFloorMedian() = bench::MeasureOpenings(
        state, [&] { dot = views->Show(ViewConfigID::Dot); }, [&] { views->Hide(dot); });
    engine.Shutdown();
}

void BM_OpenQuestsWindow(benchmark::State& state) {
    bench::QuietLog quiet;
    Engine engine(HeadlessOptions());
    if (!LoadGameScene(state, engine)) return;
    auto* window = SceneManager::FindObjectOfType<QuestsViewModel>();
    if (!window) {
        state.SkipWithError("the main scene has no QuestsViewModel");
        return;
    }
    // The first opening builds the window from its template; the figure is every opening after it.
    window->SetShow(true);
    window->SetShow(false);
    const double median = bench::MeasureOpenings(
        state, [&] { window->SetShow(true); }, [&] { window->SetShow(false); });
    state.counters["aim_ms"] = 1;
    if (DotFloorMedian() > 0) state.counters["x_floor"] = median / DotFloorMedian();
    engine.Shutdown();
}

}  // namespace

BENCHMARK(BM_QuestsWindowDotFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenQuestsWindow)->Unit(benchmark::kMillisecond);

// The fish window on a 40-cell inventory, every cell holding a fish. Opening it (the views
// system shows the pooled window and its controller fills and prices all 40 cell views, the
// sale prices included) and closing it again, headless; the floor in the same run opens and
// closes the centre dot, a view with no controller, through the same views system. The aim:
// at most 1 ms for the open. And one frame drawn with the window open on the software
// renderer at 1280x720, beside the clear-and-swap floor measured before it (the aim: at most
// 8 ms a frame), with and without the world behind it, and the same frames with it closed.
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
#include "core/views/ViewsSystem.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WorldRenderer.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"

using namespace game;

namespace {

constexpr int kCells = 40;

struct Saves {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fishing-game-fish-window-bench-" + std::to_string(::getpid()));
    Saves() { std::filesystem::remove_all(folder); }
    ~Saves() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

EngineOptions Options(const Saves& saves, bool headless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    options.persistentDataPath = saves.folder;
    options.headless = headless;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    return options;
}

bool LoadGameScene(benchmark::State& state, Engine& engine) {
    Json scene = bench::ReturningPlayersMainScene();
    for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    SceneManager::RegisterScene("FishWindowBenchScene", scene);
    SceneManager::LoadScene("FishWindowBenchScene");
    if (!SceneManager::GetSceneByName("FishWindowBenchScene")) {
        state.SkipWithError("the main scene did not load");
        return false;
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    return true;
}

// 40 cells, each with a fish of its own weight; trading, so every cell shows its price.
void FillFortyCells() {
    auto* fish = SceneManager::FindObjectOfType<InventoryModel>();
    auto* items = SceneManager::FindObjectOfType<ItemDbModel>();
    auto& container = fish->ItemsContainer();
    container.KeepFirstCells(0);
    const auto data = items->GetFishData(FishID::Fish3);
    for (int i = 0; i < kCells; ++i) {
        container.AddCell();
        container.Cells().back()->SetItem(FishSavableData::NewFish(data, 300.0f + 40.0f * static_cast<float>(i)));
    }
    SceneManager::FindObjectOfType<InventoryViewModel>()->SetCanTrade(true);
}

double& DotFloorMedian() {
    static double median = 0;
    return median;
}

void BM_OpenDotFloor(benchmark::State& state) {
    bench::QuietLog quiet;
    Saves saves;
    Engine engine(Options(saves, true));
    if (!LoadGameScene(state, engine)) return;
    auto* views = SceneManager::FindObjectOfType<ViewsSystem>();
    IView* dot = nullptr;
    DotFloorMedian() = bench::MeasureOpenings(
        state, [&] { dot = views->Show(ViewConfigID::Dot); }, [&] { views->Hide(dot); });
    engine.Shutdown();
}

void BM_OpenFishWindowFortyCells(benchmark::State& state) {
    bench::QuietLog quiet;
    Saves saves;
    Engine engine(Options(saves, true));
    if (!LoadGameScene(state, engine)) return;
    FillFortyCells();
    auto* window = SceneManager::FindObjectOfType<InventoryViewModel>();
    // The first opening clones the cell views the window was authored without; the figure is
    // every opening after it.
    window->SetShow(true);
    window->SetShow(false);
    const double median = bench::MeasureOpenings(
        state, [&] { window->SetShow(true); }, [&] { window->SetShow(false); });
    state.counters["aim_ms"] = 1;
    if (DotFloorMedian() > 0) state.counters["x_floor"] = median / DotFloorMedian();
    engine.Shutdown();
}

double& ClearSwapFloorMedian() {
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
    const double median = bench::Median(milliseconds);
    state.counters["median_ms"] = median;
    return median;
}

bool OpenWindow(benchmark::State& state, GameWindow& window) {
    WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    std::string error;
    if (window.Open(settings, error)) return true;
    state.SkipWithError(("no window: " + error).c_str());
    return false;
}

void BM_FishWindowClearSwapFloor(benchmark::State& state) {
    Saves saves;
    Engine engine(Options(saves, false));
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
    ClearSwapFloorMedian() = MeasureFrames(state, frame);
    engine.Shutdown();
}

void BM_RenderFrameWithFishWindowOpen(benchmark::State& state) {
    bench::QuietLog quiet;
    Saves saves;
    Engine engine(Options(saves, false));
    GameWindow window;
    if (!OpenWindow(state, window)) return;
    if (!LoadGameScene(state, engine)) return;
    FillFortyCells();
    // range(0): the world's layers drawn too (all), or the canvas alone (0), which is where the
    // window's own cost shows.
    window.World().SetLayers(static_cast<unsigned>(state.range(0)));
    SceneManager::FindObjectOfType<InventoryViewModel>()->SetShow(state.range(1) != 0);
    auto frame = [&] {
        window.PumpEvents();
        engine.Step(1.0f / 120.0f);
        window.Render();
        window.Present();
    };
    for (int i = 0; i < 60; ++i) frame();  // slid in and settled
    glFinish();
    if (SceneManager::FindObjectOfType<ViewsSystem>()->IsShow(ViewConfigID::Inventory) != (state.range(1) != 0)) {
        state.SkipWithError("the fish window did not open");
        return;
    }
    const double median = MeasureFrames(state, frame);
    state.counters["aim_ms"] = 8;
    if (ClearSwapFloorMedian() > 0) state.counters["x_floor"] = median / ClearSwapFloorMedian();
    engine.Shutdown();
}

}  // namespace

BENCHMARK(BM_OpenDotFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFishWindowFortyCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FishWindowClearSwapFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameWithFishWindowOpen)
    ->ArgNames({"layers", "open"})
    ->Args({WorldRenderer::kAllLayers, 1})
    ->Args({WorldRenderer::kAllLayers, 0})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

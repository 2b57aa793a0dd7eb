// What the canvas costs a window frame on the software renderer at 1280x720, and how many draw
// calls it issues: the HUD alone, the fish window open on a 40-cell inventory (every cell a fish,
// priced at the trader) and the fish journal, each with the world behind it and over a bare
// clear (the canvas's own cost). The floor, in the same run: the same window and context doing
// nothing but clear and swap. Each frame reports its median and 90th percentile, the ratio of
// medians to the floor and the canvas's draw calls (the aim for the fish window: 8 ms a frame).
// With FG_BENCH_SHOTS set to a folder, each case also leaves its last frame there as a PNG, to
// compare the look of two builds.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchScene.h"
#include "core/views/ViewsSystem.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WorldRenderer.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/fishinventory/InventoryViewModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"

using namespace game;

namespace {

enum class Screen { Hud, FishWindow, Journal };
const char* const kScreenNames[] = {"hud", "fish-window", "journal"};

double& FloorMedian() {
    static double median = 0;
    return median;
}

EngineOptions Options() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return bench::WindowedOptions();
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

void BM_CanvasClearSwapFloor(benchmark::State& state) {
    Engine engine(Options());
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

// 40 cells, each with a fish of its own weight; trading, so every cell shows its price.
void FillFortyCells() {
    auto* fish = SceneManager::FindObjectOfType<InventoryModel>();
    auto* items = SceneManager::FindObjectOfType<ItemDbModel>();
    auto& container = fish->ItemsContainer();
    container.KeepFirstCells(0);
    const auto data = items->GetFishData(FishID::Fish3);
    for (int i = 0; i < 40; ++i) {
        container.AddCell();
        container.Cells().back()->SetItem(FishSavableData::NewFish(data, 300.0f + 40.0f * static_cast<float>(i)));
    }
    SceneManager::FindObjectOfType<InventoryViewModel>()->SetCanTrade(true);
}

void ShowScreen(Screen screen) {
    auto* views = SceneManager::FindObjectOfType<ViewsSystem>();
    if (screen == Screen::FishWindow) {
        FillFortyCells();
        SceneManager::FindObjectOfType<InventoryViewModel>()->SetShow(true);
    } else if (screen == Screen::Journal) {
        views->HideAll();
        views->Show(ViewConfigID::FishJournalConfig, nullptr);
    }
}

bool ScreenShows(Screen screen) {
    auto* views = SceneManager::FindObjectOfType<ViewsSystem>();
    if (screen == Screen::FishWindow) return views->IsShow(ViewConfigID::Inventory);
    if (screen == Screen::Journal) return views->IsShow(ViewConfigID::FishJournalConfig);
    return true;
}

// range(0): the screen; range(1): the world's layers drawn behind it (all) or none (0).
void BM_CanvasFrame(benchmark::State& state) {
    bench::QuietLog quiet;
    const auto screen = static_cast<Screen>(state.range(0));
    Engine engine(Options());
    GameWindow window;
    if (!OpenWindow(state, window)) return;
    Json scene = bench::ReturningPlayersMainScene();
    for (Json& object : scene["objects"]) bench::DropUnknownComponents(object);
    SceneManager::RegisterScene("CanvasBatchesBenchScene", scene);
    SceneManager::LoadScene("CanvasBatchesBenchScene");
    if (!SceneManager::GetSceneByName("CanvasBatchesBenchScene")) {
        state.SkipWithError("the main scene did not load");
        return;
    }
    for (int i = 0; i < 3; ++i) engine.Step(1.0f / 60.0f);
    window.World().SetLayers(static_cast<unsigned>(state.range(1)));
    ShowScreen(screen);
    auto frame = [&] {
        window.PumpEvents();
        engine.Step(1.0f / 120.0f);
        window.Render();
        window.Present();
    };
    for (int i = 0; i < 60; ++i) frame();  // slid in and settled
    glFinish();
    if (!ScreenShows(screen)) {
        state.SkipWithError("the screen did not open");
        return;
    }
    if (const char* folder = std::getenv("FG_BENCH_SHOTS")) {
        window.PumpEvents();
        engine.Step(1.0f / 120.0f);
        window.Render();
        const std::string name = std::string("canvas-") + kScreenNames[state.range(0)] + (state.range(1) ? "-world" : "") + ".png";
        Screenshot::WritePng(std::filesystem::path(folder) / name, window.DrawableWidth(), window.DrawableHeight(),
                             Screenshot::ReadPixels(window.DrawableWidth(), window.DrawableHeight()));
        window.Present();
    }
    const double median = MeasureFrames(state, frame);
    state.counters["canvas_draws"] = static_cast<double>(window.Canvas().LastDrawCalls());
    if (screen == Screen::FishWindow) state.counters["aim_ms"] = 8;
    if (FloorMedian() > 0) state.counters["x_floor"] = median / FloorMedian();
    engine.Shutdown();
}

}  // namespace

BENCHMARK(BM_CanvasClearSwapFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasFrame)
    ->ArgNames({"screen", "layers"})
    ->Args({static_cast<int>(Screen::Hud), WorldRenderer::kAllLayers})
    ->Args({static_cast<int>(Screen::Hud), 0})
    ->Args({static_cast<int>(Screen::FishWindow), WorldRenderer::kAllLayers})
    ->Args({static_cast<int>(Screen::FishWindow), 0})
    ->Args({static_cast<int>(Screen::Journal), WorldRenderer::kAllLayers})
    ->Args({static_cast<int>(Screen::Journal), 0})
    ->Unit(benchmark::kMillisecond);

#pragma once
// What several benchmarks share: a log that stays quiet while they run, and the shipped main
// scene without the executable's own components, which the benchmarks do not link.
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/Json.h"
#include "engine/window/WorldRenderer.h"
#include "tests/support/FinishedTutorial.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A save folder no other scene of this run has used, inside the run's own folder (the entry
// point points XDG_DATA_HOME there): a scene that lands fish leaves the next one a full sea.
// The entry point removes the whole run's folder at the end, once no engine writes into it.
inline std::filesystem::path FreshSaveFolder() {
    static std::atomic<int> next{0};
    const char* root = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path folder = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) /
                                         ("scene-" + std::to_string(next++));
    std::filesystem::create_directories(folder);
    return folder;
}

struct QuietLog {
    engine::Log::Sink previous = engine::Log::SetSink([](const engine::LogEntry&) {});
    ~QuietLog() { engine::Log::SetSink(std::move(previous)); }
};

// One more frame with the fragment counter on, reported per layer as shaded fragments per
// pixel of the screen: how much of the screen each layer shades, and (their sum past 1) how
// much is shaded more than once.
template <typename Frame>
void ReportFragments(benchmark::State& state, engine::WorldRenderer& world, int width, int height, Frame&& frame) {
    world.CountFragments(true);
    frame();
    world.CountFragments(false);
    const auto& fragments = world.LastStats().fragments;
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    const char* names[] = {"frag_terrain", "frag_sky", "frag_meshes", "frag_water"};
    double total = 0;
    for (std::size_t i = 0; i < fragments.size(); ++i) {
        state.counters[names[i]] = static_cast<double>(fragments[i]) / pixels;
        total += static_cast<double>(fragments[i]);
    }
    state.counters["frag_all"] = total / pixels;
}

inline void DropUnknownComponents(engine::Json& object) {
    if (object.contains("components")) {
        engine::Json kept = engine::Json::array();
        for (const engine::Json& component : object["components"])
            if (engine::ComponentRegistry::Find(component.value("type", ""))) kept.push_back(component);
        object["components"] = kept;
    }
    if (object.contains("children"))
        for (engine::Json& child : object["children"]) DropUnknownComponents(child);
}

// A windowed engine at 1280 x 720 on the shipped data, saving into a fresh folder.
inline engine::EngineOptions WindowedOptions() {
    engine::EngineOptions options;
    options.persistentDataPath = FreshSaveFolder();
    options.dataRoot = FG_DATA_DIR;
    options.headless = false;
    options.screenWidth = 1280;
    options.screenHeight = 720;
    return options;
}

// The shipped main scene as a returning player's game starts it, the intro seen and the tutorial
// done: the benchmarks measure play, not the first session.
inline engine::Json ReturningPlayersMainScene() {
    engine::Json scene = engine::Assets::LoadJson("scenes/GameScene.json");
    for (engine::Json& object : scene["objects"]) testsupport::FinishTheTutorial(object);
    return scene;
}

// The shipped main scene with one more root object (a preview, say), ready to register.
inline engine::Json MainSceneWith(const char* extraObject) {
    engine::Json scene = ReturningPlayersMainScene();
    for (engine::Json& object : scene["objects"]) DropUnknownComponents(object);
    scene["objects"].push_back(engine::Json::parse(extraObject));
    return scene;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times `open` alone once per iteration (`close` puts things back untimed); the median goes to
// the "open_median_ms" counter and is returned.
template <typename Open, typename Close>
double MeasureOpenings(benchmark::State& state, Open&& open, Close&& close) {
    std::vector<double> opens;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        open();
        opens.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        close();
    }
    const double median = Median(opens);
    state.counters["open_median_ms"] = median;
    return median;
}

}  // namespace bench

// Speed of the pull minigame. Headless, one whole tension pull of 10 s of game time at 60
// frames a second (the hook, 600 frames of the marker, the rod's hits, the dial and the fish
// health view, the win and the hand-over) has a budget of 2 ms of work besides the rest of
// the frame; its floor is the same 600 frames of the same scene with no pull. In the window,
// a frame during a pull drawn offscreen on the software renderer at 1280x720 has a budget
// of 8 ms; its floor is the same scene's frame with no pull.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/BenchScene.h"
#include "core/storage/StorageModel.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/window/GameWindow.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/difficulty/FishHealthModeModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rods/FishingRodsModel.h"

using namespace game;

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int PullFrames = 600;  // 10 s

template <class T>
T* Find() {
    return engine::SceneManager::FindObjectOfType<T>();
}

engine::EngineOptions Options(bool headless) {
    engine::EngineOptions o;
    o.dataRoot = FG_DATA_DIR;
    o.headless = headless;
    o.screenWidth = 1280;
    o.screenHeight = 720;
    o.persistentDataPath = bench::FreshSaveFolder();
    return o;
}

// The shipped main scene, its controllers on, a known fish on every hook, the reward flow
// skipped, a health-mode pull that neither escapes nor tears.
struct PullScene {
    void Load() {
        engine::Json scene = bench::ReturningPlayersMainScene();
        for (engine::Json& object : scene["objects"]) bench::DropUnknownComponents(object);
        engine::SceneManager::RegisterScene("BenchPull", scene);
        engine::SceneManager::LoadScene("BenchPull");
    }
    void Prepare() {
        Find<FishingModeModel>()->SetRewardFlow(false);
        Find<FishingModeModel>()->SetHealthModeEnabled(true);
        Find<FishHealthModeModel>()->SetStableDamage(true);
        Find<FishingDifficultyModel>()->SetImpossibleToLose(true);
        auto* giving = Find<GivingFishModel>();
        giving->SetPredefinedFish(Find<ItemDbModel>()->GetFishData(FishID::Fish3));
        giving->SetPredefinedStars(1);
        auto& tuning = Find<FishingModel>()->EditTuning();
        tuning._biteMinimalWaitTime = 0.001f;
        tuning._biteMaximalWaitTime = 0.001f;
    }
    // A cast, a bite in the next frame and the tap inside it; the fish then lasts ten hits.
    template <class StepFrame>
    void Hook(StepFrame&& step) {
        auto* fishing = Find<FishingModel>();
        fishing->SetEndlessBite(true);
        fishing->Fishing(true, glm::vec3(0, 0, 5), nullptr);
        step();
        fishing->TryHook();
        fishing->SetEndlessBite(false);
        auto* health = Find<FishHealthModeModel>();
        const int attack = std::max(1, Find<FishingRodsModel>()->RodAttack());
        health->SetFishFullHealth(10 * attack);
        health->SetFishHealth(10 * attack);
    }
    // The fish on the rod to the inventory, which is emptied for the next pull.
    template <class StepFrame>
    void Land(StepFrame&& step) {
        Find<FishingModel>()->FishingEnd();
        step();
        Find<InventoryModel>()->ItemsContainer().ClearCells();
    }
    bool Pulling() const { return Find<FishingModel>()->state() == FishingState::pulling; }
};

struct HeadlessPull : PullScene {
    bench::QuietLog quiet;
    engine::EngineOptions options = Options(true);
    engine::Engine engine{options};

    HeadlessPull() {
        Load();
        Step();
        Step();
        Prepare();
    }
    ~HeadlessPull() {
        // The storage's writer thread finishes before its folder goes.
        if (auto* storage = Find<StorageModel>()) storage->WaitUntilWritten();
    }
    void Step() { engine.Step(FrameTime); }
};

}  // namespace

// Budget: 2 ms of work for a whole 10 s pull, above the floor below.
static void BM_TensionPullOfTenSeconds(benchmark::State& state) {
    HeadlessPull bench;
    auto* fishing = Find<FishingModel>();
    int pulledFrames = 0;
    for (auto _ : state) {
        bench.Hook([&] { bench.Step(); });
        if (!bench.Pulling()) {
            state.SkipWithError("the pull did not begin");
            break;
        }
        for (int frame = 0; frame < PullFrames && bench.Pulling(); ++frame) {
            // The player holds and lets go every half second.
            if (frame % 30 == 0) fishing->Pull(frame % 60 == 0);
            bench.Step();
            ++pulledFrames;
        }
        bench.Land([&] { bench.Step(); });
    }
    state.counters["pull_frames"] = benchmark::Counter(pulledFrames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TensionPullOfTenSeconds)->Unit(benchmark::kMillisecond);

// The floor: the same 600 frames of the same scene with no pull.
static void BM_TenSecondsWithoutAPullFloor(benchmark::State& state) {
    HeadlessPull bench;
    for (auto _ : state)
        for (int frame = 0; frame < PullFrames; ++frame) bench.Step();
}
BENCHMARK(BM_TenSecondsWithoutAPullFloor)->Unit(benchmark::kMillisecond);

namespace {

// One window frame of the main scene at 1280x720, with or without a pull running; reports
// the median and the process CPU time per frame (the software renderer's threads included).
void RenderFrames(benchmark::State& state, bool pulling) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    bench::QuietLog quiet;
    engine::EngineOptions options = Options(false);
    engine::Engine engine(options);
    engine::GameWindow window;
    engine::WindowSettings settings;
    std::string error;
    if (!window.Open(settings, error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    PullScene scene;
    scene.Load();
    auto frame = [&] {
        window.PumpEvents();
        engine.Step(FrameTime);
        window.Render();
        window.Present();
        glFinish();
    };
    for (int i = 0; i < 3; ++i) frame();
    scene.Prepare();
    if (pulling) {
        // Hits that never land: the pull runs for as long as the benchmark does.
        Find<FishingDifficultyModel>()->SetBlockFishingRodDamage(true);
        scene.Hook(frame);
        if (!scene.Pulling()) {
            state.SkipWithError("the pull did not begin");
            return;
        }
    }
    for (int i = 0; i < 5; ++i) frame();

    auto processMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    auto* fishing = Find<FishingModel>();
    int count = 0;
    const double cpuStart = processMilliseconds();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        if (pulling && count % 30 == 0) fishing->Pull(count % 60 == 0);
        ++count;
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (pulling && !scene.Pulling()) state.SkipWithError("the pull ended during the run");
    const double cpuTotal = processMilliseconds() - cpuStart;
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) {
        state.counters["cpu_ms_per_frame"] = cpuTotal / static_cast<double>(milliseconds.size());
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    }
    engine.Shutdown();
}

}  // namespace

// Budget: 8 ms a frame while a pull runs.
static void BM_RenderFrameDuringAPull(benchmark::State& state) { RenderFrames(state, true); }
BENCHMARK(BM_RenderFrameDuringAPull)->Unit(benchmark::kMillisecond);

// The floor: the same scene's frame with no pull.
static void BM_RenderFrameWithoutAPullFloor(benchmark::State& state) { RenderFrames(state, false); }
BENCHMARK(BM_RenderFrameWithoutAPullFloor)->Unit(benchmark::kMillisecond);

// Speed of the rod's fishing visuals during a pull: the drag wandering round the fishing
// point, the line rebuilt from the rod tip to it every frame and the rod animator following
// the tension. Beside it, the floor: the same frame of the same scene and pull with the
// float, the line and the rod animations switched off.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchScene.h"
#include "core/injection/InjectionSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "fishing/FishingModel.h"
#include "fishing/difficulty/FishingDifficultyModel.h"
#include "fishing/difficulty/FishingModeModel.h"
#include "fishing/rod/FishingFloat.h"
#include "fishing/rod/FishingLine.h"
#include "fishing/rod/FishingMinigameItems.h"
#include "fishing/rod/FishingRodAnimations.h"
#include "inventory/data/ToolItemData.h"
#include "inventory/equipment/FPManager.h"

using namespace game;

namespace {

using bench::QuietLog;

template <class T>
T* Find() {
    return engine::SceneManager::FindObjectOfType<T>();
}

// The shipped core, views and player with the rod in the hands and a pull that never ends.
struct PullBench {
    QuietLog quiet;
    engine::EngineOptions options = [] {
        engine::EngineOptions o;
        o.dataRoot = FG_DATA_DIR;
        o.persistentDataPath = bench::FreshSaveFolder();
        return o;
    }();
    engine::Engine engine{options};
    FishingMinigameItems* rod = nullptr;

    PullBench() {
        const engine::Json shipped = bench::ReturningPlayersMainScene();
        engine::Json objects = engine::Json::array();
        for (const auto& object : shipped["objects"])
            for (const char* name : {"Core", "Systems", "Views", "ViewsCanvas", "PopupCanvas", "Player", "PlayerModels"})
                if (object.value("name", "") == name) objects.push_back(object);
        // Ground under the player, who would fall through the empty world otherwise.
        objects.push_back(engine::Json::parse(R"({ "name": "Ground", "layer": "Ground", "transform": { "position": [30, 1.5, 21.5] },
            "components": [ { "type": "BoxCollider", "_size": [200, 1, 200] } ] })"));
        engine::SceneManager::RegisterScene("Bench", engine::Json{{"objects", objects}});
        engine::SceneManager::LoadScene("Bench");
        Step(2);
        Find<FishingModeModel>()->SetRewardFlow(false);
        auto held = std::make_shared<ToolItemData>();
        held->id = "rod";
        Find<FPManager>()->TryChangeItem(std::make_shared<InventoryItem>(held), true);
        Step(2);
        rod = Find<FPManager>()->ObjectCurrent()->GetComponent<FishingMinigameItems>();
        Find<InjectionSystem>()->Inject(*rod);
        auto* fishing = Find<FishingModel>();
        rod->SetFishingModel(fishing);
        // Health mode with the rod's hits blocked: the fish neither tires nor gets away.
        Find<FishingModeModel>()->SetHealthModeEnabled(true);
        Find<FishingDifficultyModel>()->SetBlockFishingRodDamage(true);
        Find<FishingDifficultyModel>()->SetImpossibleToLose(true);
        fishing->ThrowInited(Vector3(30, 1.2f, 30));
        Step(95);  // the throw, its line and the float's flight
        fishing->Fishing(true, Vector3(30, 1.2f, 30), nullptr);
        Step(30);
        fishing->HookResult(true);
        Step(30);
    }
    ~PullBench() {
        if (auto* storage = Find<StorageModel>()) storage->WaitUntilWritten();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60);
    }
    bool Pulling() const { return Find<FishingModel>()->state() == FishingState::pulling; }
    void SwitchVisuals(bool on) {
        rod->Float()->SetEnabled(on);
        rod->Line()->SetEnabled(on);
        rod->RodAnimator()->SetEnabled(on);
    }
};

void BM_RodDuringPullFrame(benchmark::State& state) {
    PullBench bench;
    if (!bench.Pulling() || !bench.rod->Line()->IsShown()) state.SkipWithError("no pull with a line to measure");
    const auto rebuildsBefore = bench.rod->Line()->RebuildCount();
    for (auto _ : state) bench.Step(1);
    if (!bench.Pulling() || !bench.rod->Line()->IsShown()) state.SkipWithError("the pull or the line ended while measured");
    state.counters["lineRebuildsPerFrame"] =
        static_cast<double>(bench.rod->Line()->RebuildCount() - rebuildsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RodDuringPullFrame)->Unit(benchmark::kMicrosecond);

void BM_RodDuringPullFrame_Floor(benchmark::State& state) {
    PullBench bench;
    bench.SwitchVisuals(false);
    if (!bench.Pulling()) state.SkipWithError("no pull to measure");
    for (auto _ : state) bench.Step(1);
    if (!bench.Pulling()) state.SkipWithError("the pull ended while measured");
}
BENCHMARK(BM_RodDuringPullFrame_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace

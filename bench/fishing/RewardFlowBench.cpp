// Speed of what one landed fish costs after the pull: the success card shown and filled,
// its continue button, the frame that closes it, then the hand-over (the fish into the
// inventory, rod experience and cards, the pearls chance) and the queued save of what
// changed. Writes go to the storage's writer thread, so the disk is not in the figure.
// Beside it, the floor: the same frame of the same scene with no catch.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchScene.h"
#include "core/storage/StorageModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "fishing/card/FishInfoView.h"
#include "fishing/journal/FishJournalViewModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/FishSavableData.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rewards/RewardFlowModel.h"

using namespace game;

namespace {

using bench::QuietLog;

template <class T>
T* Find() {
    return engine::SceneManager::FindObjectOfType<T>();
}

// The shipped main scene's core, views and player, its controllers switched on.
struct CatchBench {
    QuietLog quiet;
    engine::EngineOptions options = [] {
        engine::EngineOptions o;
        o.dataRoot = FG_DATA_DIR;
        o.persistentDataPath = bench::FreshSaveFolder();
        return o;
    }();
    engine::Engine engine{options};

    CatchBench() {
        const engine::Json shipped = bench::ReturningPlayersMainScene();
        engine::Json objects = engine::Json::array();
        for (const auto& object : shipped["objects"])
            for (const char* name : {"Core", "Systems", "Views", "ViewsCanvas", "PopupCanvas", "Player", "PlayerModels"})
                if (object.value("name", "") == name) objects.push_back(object);
        engine::SceneManager::RegisterScene("Bench", engine::Json{{"objects", objects}});
        engine::SceneManager::LoadScene("Bench");
        engine.Step(1.0f / 60);
        engine.Step(1.0f / 60);
        fish = Find<ItemDbModel>()->GetFishData(FishID::Fish3);
        // The species is known already, so the journal stays closed.
        Land();
        if (auto* journal = Find<FishJournalViewModel>()) journal->SetShow(false);
        engine.Step(1.0f / 60);
    }
    ~CatchBench() {
        if (auto* storage = Find<StorageModel>()) storage->WaitUntilWritten(std::chrono::seconds(10));
    }

    // One catch, from the success event to the saved hand-over.
    void Land() {
        auto item = std::make_shared<InventoryItem>(fish);
        FishSavableData(item).SetWeight(1200);
        Find<GivingFishModel>()->SetFishToGive(item, fish);
        auto* fishing = Find<FishingModel>();
        fishing->FisingSuccessful(2);
        if (auto* card = Find<FishInfoView>(); card && card->ContinueButton()) card->ContinueButton()->Press();
        engine.Step(1.0f / 60);
        Find<GivingFishModel>()->GiveFish();
        fishing->FishingEnd();
        Find<InventoryModel>()->ItemsContainer().ClearCells();
        Find<StorageModel>()->SaveChanged();
    }

    std::shared_ptr<const FishItemData> fish;
};

}  // namespace

// Budget: 1 ms of work for one catch, besides the disk.
static void BM_RewardFlowOfOneCatch(benchmark::State& state) {
    CatchBench bench;
    auto* storage = Find<StorageModel>();
    for (auto _ : state) {
        bench.Land();
        if (Find<RewardFlowModel>()->RewardFlowActive()) state.SkipWithError("the flow did not end");
        // The disk is not the budget's: the writer catches up between catches, as it does in
        // play, where catches are many seconds apart.
        state.PauseTiming();
        storage->WaitUntilWritten(std::chrono::seconds(10));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RewardFlowOfOneCatch)->Unit(benchmark::kMicrosecond);

// The floor: one frame of the same scene with no catch.
static void BM_RewardFlowSceneFrameFloor(benchmark::State& state) {
    CatchBench bench;
    for (auto _ : state) bench.engine.Step(1.0f / 60);
}
BENCHMARK(BM_RewardFlowSceneFrameFloor)->Unit(benchmark::kMicrosecond);

// Speed of what one landed fish costs the HUD messages: the fish into the inventory, a rod
// card and a pearl, each forwarded to the item-operation messages, which open an icon
// message for each (taken from the views' pool) or, with the messages still on screen, grow
// their counts and pulse them. Beside them, the floor: the same gains with the messages
// switched off, which is what the inventory and the currencies cost on their own.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchScene.h"
#include "core/controllers/ControllersSystem.h"
#include "core/storage/StorageModel.h"
#include "core/views/ViewsSystem.h"
#include "engine/scene/SceneManager.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/models/InventoryModel.h"
#include "inventory/rods/FishingRodsModel.h"

using namespace game;

namespace {

template <class T>
T* Find() {
    return engine::SceneManager::FindObjectOfType<T>();
}

// The shipped main scene's core, views and player, its controllers switched on.
struct MessagesBench {
    bench::QuietLog quiet;
    engine::EngineOptions options = [] {
        engine::EngineOptions o;
        o.dataRoot = FG_DATA_DIR;
        o.persistentDataPath = bench::FreshSaveFolder();
        return o;
    }();
    engine::Engine engine{options};
    std::unique_ptr<InventoryItem> fish;

    MessagesBench() {
        const engine::Json shipped = bench::ReturningPlayersMainScene();
        engine::Json objects = engine::Json::array();
        for (engine::Json object : shipped["objects"])
            for (const char* name : {"Core", "Systems", "Views", "ViewsCanvas", "PopupCanvas", "Player", "PlayerModels"})
                if (object.value("name", "") == name) {
                    bench::DropUnknownComponents(object);
                    objects.push_back(object);
                }
        engine::SceneManager::RegisterScene("Bench", engine::Json{{"objects", objects}});
        engine::SceneManager::LoadScene("Bench");
        engine.Step(1.0f / 60);
        engine.Step(1.0f / 60);
        fish = std::make_unique<InventoryItem>(Find<ItemDbModel>()->GetFishData(FishID::Fish3));
    }
    ~MessagesBench() {
        if (auto* storage = Find<StorageModel>()) storage->WaitUntilWritten(std::chrono::seconds(10));
    }

    // What a landed fish gains: the fish, a rod card, a pearl.
    void Gains() {
        int left = 0;
        Find<InventoryModel>()->TryAddFish(*fish, left);
        Find<FishingRodsModel>()->AddRodCrads(1);
        Find<PearlsModel>()->AddPearls(1, AddPearlsType::CatchFishReward);
    }
    // Between catches: the fish inventory emptied, the icon messages gone back to their pool.
    void Reset(bool hideMessages) {
        Find<InventoryModel>()->ItemsContainer().ClearCells();
        if (!hideMessages) return;
        auto* views = Find<ViewsSystem>();
        const std::vector<IView*> shown = views->ActiveViews(ViewConfigID::IconMessageConfig);
        for (IView* view : shown) views->Hide(view);
    }
    int ShownMessages() const { return static_cast<int>(Find<ViewsSystem>()->ActiveViews(ViewConfigID::IconMessageConfig).size()); }
};

}  // namespace

// Budget: a share of the 50 us one catch may cost the quests and the HUD.
static void BM_ItemMessagesOfOneCatchOpening(benchmark::State& state) {
    MessagesBench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Reset(true);
        state.ResumeTiming();
        bench.Gains();
    }
    if (bench.ShownMessages() != 3) state.SkipWithError("the catch did not open three messages");
}
BENCHMARK(BM_ItemMessagesOfOneCatchOpening)->Unit(benchmark::kMicrosecond);

// The same catch while the messages of the last one are still on screen: three merges.
static void BM_ItemMessagesOfOneCatchMerging(benchmark::State& state) {
    MessagesBench bench;
    bench.Gains();
    for (auto _ : state) {
        state.PauseTiming();
        bench.Reset(false);
        state.ResumeTiming();
        bench.Gains();
    }
    if (bench.ShownMessages() != 3) state.SkipWithError("the catch did not merge into three messages");
}
BENCHMARK(BM_ItemMessagesOfOneCatchMerging)->Unit(benchmark::kMicrosecond);

// The floor: the same gains with the item-operation messages switched off.
static void BM_ItemMessagesOfOneCatchFloor(benchmark::State& state) {
    MessagesBench bench;
    Find<ControllersSystem>()->Deactivation(ControllerID::MessagesController);
    for (auto _ : state) {
        state.PauseTiming();
        bench.Reset(true);
        state.ResumeTiming();
        bench.Gains();
    }
    if (bench.ShownMessages() != 0) state.SkipWithError("messages opened with the messages off");
}
BENCHMARK(BM_ItemMessagesOfOneCatchFloor)->Unit(benchmark::kMicrosecond);

// Speed of the inventory's hot paths: stacking in and taking out of a full-size container,
// and finding a definition by the text id a saved item carries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "inventory/cells/InventoryItemsContainer.h"
#include "inventory/data/ItemDbModel.h"

using namespace game;

namespace {

std::shared_ptr<BaitItemData> Bait(BaitID id, int stackSize) {
    auto bait = std::make_shared<BaitItemData>();
    bait->baitID = id;
    bait->stackSize = stackSize;
    bait->Prepare();
    return bait;
}

// Log lines are discarded: the figure is the model's, not the terminal's.
struct QuietLog {
    engine::Log::Sink previous = engine::Log::SetSink([](const engine::LogEntry&) {});
    ~QuietLog() { engine::Log::SetSink(std::move(previous)); }
};

}  // namespace

// N single units of four baits stacked into N / 250 cells (250 per stack fills them all),
// then all N taken out again one by one. The record's change listener is attached.
static void BM_AddAndRemoveItems(benchmark::State& state) {
    QuietLog quiet;
    const auto count = static_cast<int>(state.range(0));
    const std::shared_ptr<BaitItemData> baits[] = {Bait(BaitID::worms_1, 250), Bait(BaitID::bugs_2, 250),
                                                   Bait(BaitID::product_3, 250), Bait(BaitID::delicacy_4, 250)};
    const InventoryItem units[] = {InventoryItem(baits[0], 1), InventoryItem(baits[1], 1), InventoryItem(baits[2], 1),
                                   InventoryItem(baits[3], 1)};
    InventoryItemsContainer container;
    for (int i = 0; i < std::max(4, count / 250); ++i) container.AddCell();
    container.Init();
    long long changes = 0;
    container.OnChanged.Subscribe([&changes] { ++changes; });
    for (auto _ : state) {
        int left = 0;
        for (int i = 0; i < count; ++i) container.TryAddItem(units[i & 3], left);
        for (int i = 0; i < count; ++i) container.TryRemoveItem(units[i & 3].ID(), 1, left);
        if (container.HasItems()) state.SkipWithError("items left behind");
    }
    benchmark::DoNotOptimize(changes);
    state.counters["cells"] = static_cast<double>(std::max(4, count / 250));
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_AddAndRemoveItems)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A definition by saved text id and kind, over the shipped data bases.
static void BM_ItemDataBySavedTextId(benchmark::State& state) {
    QuietLog quiet;
    engine::EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    options.persistentDataPath = std::filesystem::temp_directory_path() / "fg-bench-items";
    engine::Engine engine(options);
    engine::SceneManager::RegisterScene("Bench", engine::Json::parse(R"({"objects":[]})"));
    engine::SceneManager::LoadScene("Bench");
    auto* db = engine::GameObject::Create("Db")->AddComponent<ItemDbModel>();
    struct Lookup {
        std::string id;
        ItemDataType type;
    };
    const Lookup lookups[] = {{"403", ItemDataType::Fish},        {"16", ItemDataType::Bait},
                              {"tool_hatchet", ItemDataType::Tool}, {"12", ItemDataType::Fish},
                              {"booster_pistol", ItemDataType::Booster}, {"rod_regular_15", ItemDataType::Rod},
                              {"5", ItemDataType::Bait},           {"200", ItemDataType::Fish}};
    std::size_t i = 0;
    for (auto _ : state) {
        const Lookup& lookup = lookups[i++ & 7];
        benchmark::DoNotOptimize(db->GetItemDataById(lookup.id, lookup.type));
    }
    std::filesystem::remove_all(options.persistentDataPath);
}
BENCHMARK(BM_ItemDataBySavedTextId)->Unit(benchmark::kNanosecond);

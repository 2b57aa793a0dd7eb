// Speed of the fishing rules under every cast: choosing the fish of a hook (location, bait
// rules, secret try, stars and weight) and the refill check of the fishing waters. Each
// sits beside a floor measured in the same run: the bare random draws a choice needs, and
// one change notification per zone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/BenchScene.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "engine/time/Random.h"
#include "fishing/GivingFishController.h"
#include "fishing/zones/FishingZone.h"

using namespace game;

namespace {

struct QuietLog {
    engine::Log::Sink previous = engine::Log::SetSink([](const engine::LogEntry&) {});
    ~QuietLog() { engine::Log::SetSink(std::move(previous)); }
};

// An engine over the shipped data with the storage, the economy and the fishing models.
struct FishingBench {
    QuietLog quiet;
    engine::EngineOptions options = [] {
        engine::EngineOptions o;
        o.dataRoot = FG_DATA_DIR;
        o.persistentDataPath = bench::FreshSaveFolder();
        return o;
    }();
    engine::Engine engine{options};

    explicit FishingBench(const std::string& extraObjects = "") {
        engine::SceneManager::RegisterScene("Bench", engine::Json::parse(R"({ "objects": [
            { "name": "Storage", "components": [ { "type": "StorageModel" },
              { "type": "ModelsSystem", "_models": [ { "field": "_storageModel", "object": { "ref": "/Storage" } } ] } ] },
            { "template": "EconomyModels" },
            { "name": "Fishing", "components": [
                { "type": "GivingFishModel" }, { "type": "BaitsModel", "baitsStarsConfig": "items/BaitsStarsConfig.json" },
                { "type": "FishingModel", "_tuning": "fishing/FishingModel.json",
                  "pullDifficultyConfig": "fishing/PullDifficultyConfig.json" },
                { "type": "SecretFishModel", "_data": { "_uuid": "bench-secret" } },
                { "type": "PlayerFishingZoneModel" } ] },
            { "name": "Lake", "components": [ { "type": "PlayerFishingZone", "locationID": "Lake" } ] } )" +
                                                                            extraObjects + "] }"));
        engine::SceneManager::LoadScene("Bench");
    }

    template <class T>
    static T* Find() {
        return engine::SceneManager::FindObjectOfType<T>();
    }
};

}  // namespace

// 10,000 hooks at the Lake with bugs_2 selected: two ordinary candidates and a secret try
// on none, a star draw from the bait's tier table and a weight in the stars' tenth.
// Budget: 5 ms for the 10,000.
static void BM_ChooseFishFor10000Casts(benchmark::State& state) {
    FishingBench bench;
    auto* baits = FishingBench::Find<InventoryBitesModel>();
    baits->TryAddBite(BaitID::bugs_2);
    baits->SetSelectedCellID(0);
    FishingBench::Find<PlayerFishingZoneModel>()->SetPlayerFishingZone(FishingBench::Find<PlayerFishingZone>());
    GivingFishController controller;
    controller.givingFishModel.Assign(FishingBench::Find<GivingFishModel>());
    controller.baitsModel.Assign(FishingBench::Find<BaitsModel>());
    controller.fishingModel.Assign(FishingBench::Find<FishingModel>());
    controller.itemDbModel.Assign(FishingBench::Find<ItemDbModel>());
    controller.playerFishingZoneModel.Assign(FishingBench::Find<PlayerFishingZoneModel>());
    controller.secretFishModel.Assign(FishingBench::Find<SecretFishModel>());
    controller.inventoryBitesModel.Assign(baits);
    auto* giving = FishingBench::Find<GivingFishModel>();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) controller.ChooseFish();
        if (!giving->FishToGive() || !giving->UsedBait()) state.SkipWithError("no bait fish chosen");
    }
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_ChooseFishFor10000Casts)->Unit(benchmark::kMillisecond);

// Floor: the three random draws of 10,000 choices alone (candidate, stars, weight).
static void BM_Floor_RandomDrawsOf10000Casts(benchmark::State& state) {
    engine::RandomSource random(1);
    for (auto _ : state) {
        float sum = 0;
        for (int i = 0; i < 10000; ++i)
            sum += static_cast<float>(random.Range(0, 2)) + random.Range(0.0f, 100.0f) + random.Range(1.0f, 2.0f);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Floor_RandomDrawsOf10000Casts)->Unit(benchmark::kMillisecond);

namespace {
std::string FiftyZones(int fishCount) {
    std::string objects;
    for (int i = 0; i < 50; ++i)
        objects += R"(, { "name": "Water)" + std::to_string(i) + R"(", "components": [ { "type": "FishingZone",
            "_data": { "_uuid": "bench-zone-)" + std::to_string(i) + R"(", "_fishCount": )" + std::to_string(fishCount) +
                   R"( }, "maxFishCount": 3, "fishRespawnTime": 20 } ] })";
    return objects;
}
}  // namespace

// The refill check across 50 tracked zones: full ones (nothing to wait for) and ones with a
// wait running (the deadline saved again and the wait restarted). Budget: 10 µs for the 50.
static void BM_RefillCheckAcross50Zones(benchmark::State& state) {
    const bool waiting = state.range(0) != 0;
    FishingBench bench(FiftyZones(waiting ? 0 : 3));
    std::vector<FishingZone*> zones;
    engine::SceneManager::GetActiveScene();
    for (int i = 0; i < 50; ++i)
        zones.push_back(engine::SceneManager::GetActiveScene()->Find("Water" + std::to_string(i))->GetComponent<FishingZone>());
    for (auto _ : state)
        for (FishingZone* zone : zones) zone->RefillCheck();
    if (zones.front()->isOnSpawn() != waiting) state.SkipWithError("zones not in the intended state");
    state.counters["budget_us"] = 10;
}
BENCHMARK(BM_RefillCheckAcross50Zones)->Arg(0)->Arg(1)->ArgName("waiting")->Unit(benchmark::kMicrosecond);

// Floor: one change notification of each of the 50 tracked zone records.
static void BM_Floor_ChangeNotificationOf50Zones(benchmark::State& state) {
    FishingBench bench(FiftyZones(0));
    std::vector<FishingZone*> zones;
    for (int i = 0; i < 50; ++i)
        zones.push_back(engine::SceneManager::GetActiveScene()->Find("Water" + std::to_string(i))->GetComponent<FishingZone>());
    for (auto _ : state)
        for (FishingZone* zone : zones) zone->GetData().ChangeData();
}
BENCHMARK(BM_Floor_ChangeNotificationOf50Zones)->Unit(benchmark::kMicrosecond);

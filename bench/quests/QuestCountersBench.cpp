// One won catch through every running quest's counter: the six quests of a fresh game, each
// with its controller, and the catch matching the catch quest's fish (its progress, its saved
// entry and the quests record marked changed) or another fish. The floor in the same run is
// the same event with one empty listener. The aim: at most 50 µs a catch.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchScene.h"
#include "engine/scene/SceneManager.h"
#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/items/InventoryItem.h"
#include "quests/QuestsController.h"

using namespace game;

namespace {

// The scene is trimmed to the models the quests and the catch need. Core's two lists name
// components by object path, and no object here is called Economy or Quests, so those paths depend
// on the two templates supplying them. Renaming an object or moving a component means changing its
// entries in both lists.
constexpr const char* Scene = R"({ "objects": [
    { "name": "Core", "components": [ { "type": "StorageModel" },
      { "type": "InjectionSystem", "_links": [
          { "type": "InjectionSystem", "object": { "ref": "/Core" } },
          { "type": "StorageModel", "object": { "ref": "/Core" } },
          { "type": "CoinsModel", "object": { "ref": "/Economy" } },
          { "type": "PearlsModel", "object": { "ref": "/Economy" } },
          { "type": "LocalizationModel", "object": { "ref": "/Economy" } },
          { "type": "FishingModel", "object": { "ref": "/World" } },
          { "type": "GivingFishModel", "object": { "ref": "/World" } },
          { "type": "RewardsModel", "object": { "ref": "/World" } },
          { "type": "FishingRodsModel", "object": { "ref": "/World" } },
          { "type": "ZonesModel", "object": { "ref": "/World" } },
          { "type": "TutorialModel", "object": { "ref": "/World" } },
          { "type": "QuestModel", "object": { "ref": "/Quests" } },
          { "type": "RerollModel", "object": { "ref": "/Quests" } },
          { "type": "TasksPoolModel", "object": { "ref": "/Quests" } },
          { "type": "QuestsCompletionModel", "object": { "ref": "/Quests" } } ] },
      { "type": "ModelsSystem", "_models": [
          { "field": "_storageModel", "object": { "ref": "/Core" } },
          { "field": "_itemDbModel", "object": { "ref": "/Economy" } },
          { "field": "_localizationModel", "object": { "ref": "/Economy" } },
          { "field": "_pearlsModel", "object": { "ref": "/Economy" } },
          { "field": "_inventoryBitesModel", "object": { "ref": "/Economy" } },
          { "field": "_zonesModel", "object": { "ref": "/World" } },
          { "field": "_avaliableBaitsModel", "object": { "ref": "/World" } },
          { "field": "_tutorialModel", "object": { "ref": "/World" } },
          { "field": "_taskMessageViewModel", "object": { "ref": "/World" } },
          { "field": "_questModel", "object": { "ref": "/Quests" } },
          { "field": "_rerollModel", "object": { "ref": "/Quests" } },
          { "field": "_tasksPoolModel", "object": { "ref": "/Quests" } },
          { "field": "_taskTiersProgressProvider", "object": { "ref": "/Quests" } },
          { "field": "_questsDifficultyModel", "object": { "ref": "/Quests" } },
          { "field": "_questsCompletionModel", "object": { "ref": "/Quests" } } ] } ] },
    { "template": "EconomyModels" },
    { "name": "World", "components": [
        { "type": "GivingFishModel" },
        { "type": "FishingModel", "_tuning": "fishing/FishingModel.json",
          "pullDifficultyConfig": "fishing/PullDifficultyConfig.json" },
        { "type": "ZonesModel", "_data": { "_uuid": "bench-zones" } },
        { "type": "AvaliableBaitsModel" },
        { "type": "TutorialModel", "_data": { "_uuid": "bench-tutorial" } },
        { "type": "TaskMessageViewModel" },
        { "type": "RewardsModel", "_data": { "_uuid": "bench-rewards" } },
        { "type": "FishingRodsModel", "_data": { "_uuid": "bench-rods" }, "rodExpirienceConfig": "items/RodExpirienceConfig.json" } ] },
    { "template": "QuestsModels" } ] })";

// Member order matters: the log is silenced before the engine is built and restored after it is
// gone, the options exist before the engine that reads them, and the controller is destroyed while
// the engine is still alive.
struct QuestsBench {
    bench::QuietLog quiet;
    engine::EngineOptions options = [] {
        engine::EngineOptions o;
        o.dataRoot = FG_DATA_DIR;
        o.persistentDataPath = bench::FreshSaveFolder();
        return o;
    }();
    engine::Engine engine{options};
    // A plain member and not a scene component, so the constructor injects and enables it by hand.
    QuestsController controller;

    QuestsBench() {
        engine::SceneManager::RegisterScene("QuestsBench", engine::Json::parse(Scene));
        engine::SceneManager::LoadScene("QuestsBench");
        // One frame runs on the loaded scene before the controller is given its models and
        // started.
        engine.Step(1.0f / 60.0f);
        auto* injection = engine::SceneManager::FindObjectOfType<InjectionSystem>();
        // Injection comes before Enable, so the controller has its dependencies when it starts.
        injection->Inject(controller);
        controller.Enable();
    }
    // The body runs before any member is destroyed, so the controller is disabled while the
    // scene's models still exist.
    ~QuestsBench() { controller.Disable(); }

    template <class T>
    static T* Find() {
        return engine::SceneManager::FindObjectOfType<T>();
    }
    // The fish the catch hands over.
    void Hand(FishID fish) {
        // The item is built from the same definition that is passed beside it, so the two
        // arguments describe one fish.
        const auto data = Find<ItemDbModel>()->GetFishData(fish);
        Find<GivingFishModel>()->SetFishToGive(std::make_shared<InventoryItem>(data), data);
    }
};

}  // namespace

// Arg 1: the catch quest's own fish (counted); 0: another fish (looked at, not counted).
static void BM_OneCatchThroughEveryQuestCounter(benchmark::State& state) {
    QuestsBench bench;
    // A different number of running quests would make the figure incomparable, so the run ends
    // before the timed loop; the fixture's destructor still disables the controller.
    if (bench.controller.ActiveControllersCount() != 6) {
        state.SkipWithError("the six quests did not start");
        return;
    }
    const bool counted = state.range(0) != 0;
    // The fish is handed over once, outside the timing, and every iteration announces that same
    // catch.
    bench.Hand(counted ? FishID::Fish1 : FishID::Fish2);
    auto* fishing = QuestsBench::Find<FishingModel>();
    auto* quests = QuestsBench::Find<QuestModel>();
    // Only the event call is timed. Progress is not reset between iterations, so it builds up over
    // the run.
    for (auto _ : state) fishing->OnFisingSuccessful.Invoke();
    // Read after the loop, so the lookup costs the figure nothing.
    const int progress = quests->GetTask(0)->progress();
    // Checks both directions: with argument 1 a progress of 0 is an error (true != false), and
    // with argument 0 any progress above 0 is (false != true). The exact amount is not compared.
    if (counted != (progress > 0)) state.SkipWithError("the catch was not counted as intended");
    // Reported beside the time for comparison; going over it does not fail the run.
    state.counters["budget_us"] = 50;
}
BENCHMARK(BM_OneCatchThroughEveryQuestCounter)->Arg(1)->Arg(0)->ArgName("quest_fish")->Unit(benchmark::kMicrosecond);

// Floor: the same event with one empty listener.
static void BM_Floor_OneCatchEventWithAnEmptyListener(benchmark::State& state) {
    Event<> event;
    int calls = 0;
    // The listener holds a reference to the local count, so it is unsubscribed before the function
    // returns.
    const auto token = event.Subscribe([&calls] { ++calls; });
    for (auto _ : state) event.Invoke();
    // Using the count keeps the compiler from discarding the listener's work as unused.
    benchmark::DoNotOptimize(calls);
    event.Unsubscribe(token);
}
BENCHMARK(BM_Floor_OneCatchEventWithAnEmptyListener)->Unit(benchmark::kMicrosecond);

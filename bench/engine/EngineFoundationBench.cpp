// Frame loop, routines, events and scene loading at the sizes the game reaches.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/events/Event.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/serialization/Json.h"

using namespace engine;

namespace {

class Ticker : public Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
    int _weight = 1;
    FIELDS(Ticker, _weight)
};

class Waiter : public Behaviour {
public:
    Routine Loop() {
        for (;;) {
            ++resumes;
            co_await Wait::Frame();
        }
    }
    long resumes = 0;
};

class Tag : public Behaviour {
public:
    std::string _label;
    Vector3 _offset{0, 0, 0};
    FIELDS(Tag, _label, _offset)
};

EngineOptions QuietOptions() {
    EngineOptions options;
    options.persistentDataPath = std::filesystem::temp_directory_path() / "fishing-game-bench";
    options.clock = std::make_shared<ManualClock>();
    return options;
}

void BehaviourCounts(benchmark::internal::Benchmark* bench) {
    for (int count : {1000, 10000, 100000}) bench->Arg(count);
}

// A frame of N objects with one updating behaviour each, made one after another as a scene load makes them.
void FrameOfBehaviours(benchmark::State& state) {
    Engine engine(QuietOptions());
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("Ticker")->AddComponent<Ticker>();
    engine.Step(0.016f);
    for (auto _ : state) engine.Step(0.016f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfBehaviours)->Apply(BehaviourCounts)->Unit(benchmark::kMicrosecond);

// The floor: the same behaviours side by side in one array, each updated through its virtual call.
void PackedVirtualCallFloor(benchmark::State& state) {
    Engine engine(QuietOptions());
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Ticker> tickers(count);
    std::vector<Behaviour*> list;
    for (auto& ticker : tickers) list.push_back(&ticker);
    for (auto _ : state) {
        for (Behaviour* behaviour : list) behaviour->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(PackedVirtualCallFloor)->Apply(BehaviourCounts)->Unit(benchmark::kMicrosecond);

void Resume10000Routines(benchmark::State& state) {
    Engine engine(QuietOptions());
    GameObject* host = GameObject::Create("Host");
    auto* waiter = host->AddComponent<Waiter>();
    engine.Step(0.016f);
    for (int i = 0; i < 10000; ++i) waiter->StartRoutine(waiter->Loop());
    RoutineScheduler& routines = engine.GetRoutines();
    TimeState& time = engine.GetTime();
    for (auto _ : state) {
        ++time.frameCount;  // a new frame for the waits, without the rest of the loop
        routines.Tick();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(Resume10000Routines)->Unit(benchmark::kMicrosecond);

void ListenerCounts(benchmark::internal::Benchmark* bench) {
    for (int count : {10, 1000, 10000, 100000}) bench->Arg(count);
}

// An event with N listeners, invoked over its snapshot of them.
void InvokeEvent(benchmark::State& state) {
    Event<int> event;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) event.Subscribe([&sum](int value) { sum += value; });
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(InvokeEvent)->Apply(ListenerCounts);

// The floor: the same callbacks called from a plain vector, no tokens and no snapshot.
void CallFunctionsFloor(benchmark::State& state) {
    std::vector<std::function<void(int)>> listeners;
    int sum = 0;
    for (int i = 0; i < state.range(0); ++i) listeners.emplace_back([&sum](int value) { sum += value; });
    for (auto _ : state) {
        for (const auto& listener : listeners) listener(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CallFunctionsFloor)->Apply(ListenerCounts);

// N listeners subscribed to one event, then each removed through its token in subscription
// order (the order a bag of subscriptions clears in). Goal: 16,000 in at most 5 ms.
void SubscribeThenRemoveListeners(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<EventToken> tokens;
    tokens.reserve(count);
    int sum = 0;
    for (auto _ : state) {
        Event<int> event;
        for (std::size_t i = 0; i < count; ++i) tokens.push_back(event.Subscribe([&sum](int value) { sum += value; }));
        for (EventToken token : tokens) event.Unsubscribe(token);
        tokens.clear();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SubscribeThenRemoveListeners)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The floor: the same callbacks pushed into a plain vector and destroyed with it.
void PushAndDropFunctionsFloor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    int sum = 0;
    for (auto _ : state) {
        std::vector<std::function<void(int)>> listeners;
        for (std::size_t i = 0; i < count; ++i) listeners.emplace_back([&sum](int value) { sum += value; });
        benchmark::DoNotOptimize(listeners.data());
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PushAndDropFunctionsFloor)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void LoadSceneOf1000ObjectsWith3Components(benchmark::State& state) {
    Json objects = Json::array();
    for (int i = 0; i < 1000; ++i) {
        objects.push_back({{"name", "Object" + std::to_string(i)},
                           {"transform", {{"position", {i, 0, i}}, {"rotation", {0, i % 360, 0}}}},
                           {"components",
                            {{{"type", "BenchTicker"}, {"_weight", i}},
                             {{"type", "BenchTag"}, {"_label", "tag"}, {"_offset", {1, 2, 3}}},
                             {{"type", "BenchTag"}, {"_label", "other"}}}}});
    }
    const std::string text = Json{{"objects", objects}}.dump();
    Engine engine(QuietOptions());
    for (auto _ : state) {
        auto roots = SceneLoader::BuildScene(Json::parse(text), "bench.json");
        benchmark::DoNotOptimize(roots.data());
    }
}
BENCHMARK(LoadSceneOf1000ObjectsWith3Components)->Unit(benchmark::kMillisecond);

}  // namespace

REGISTER_COMPONENT_AS(Ticker, "BenchTicker")
REGISTER_COMPONENT_AS(Tag, "BenchTag")

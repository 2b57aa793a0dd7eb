// GetComponent on an object of typical make: a transform and five behaviours.
// Beside each lookup, the same scan through dynamic_cast (what a lookup cost
// before class ids), measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

class Health : public Behaviour {};
class Mover : public Behaviour {};
class Looker : public Behaviour {};
class Speaker : public Behaviour {};
class Marker : public Behaviour {};
class Absent : public Behaviour {};
class IPressable {
public:
    virtual ~IPressable() = default;
};
class Button : public Behaviour, public IPressable {};

struct TypicalObject {
    Engine engine{[] {
        EngineOptions options;
        options.persistentDataPath = std::filesystem::temp_directory_path() / "fishing-game-bench";
        options.clock = std::make_shared<ManualClock>();
        return options;
    }()};
    GameObject* object = GameObject::Create("Typical");
    TypicalObject() {
        object->AddComponent<Health>();
        object->AddComponent<Mover>();
        object->AddComponent<Looker>();
        object->AddComponent<Speaker>();
        object->AddComponent<Button>();
    }
};

template <class T>
T* DynamicCastScan(const GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

// The last of the six: the whole list is scanned.
void GetComponentPresent(benchmark::State& state) {
    TypicalObject typical;
    for (auto _ : state) benchmark::DoNotOptimize(typical.object->GetComponent<Button>());
}
BENCHMARK(GetComponentPresent);

void GetComponentPresentByDynamicCast(benchmark::State& state) {
    TypicalObject typical;
    for (auto _ : state) benchmark::DoNotOptimize(DynamicCastScan<Button>(*typical.object));
}
BENCHMARK(GetComponentPresentByDynamicCast);

void GetComponentAbsent(benchmark::State& state) {
    TypicalObject typical;
    for (auto _ : state) benchmark::DoNotOptimize(typical.object->GetComponent<Absent>());
}
BENCHMARK(GetComponentAbsent);

void GetComponentAbsentByDynamicCast(benchmark::State& state) {
    TypicalObject typical;
    for (auto _ : state) benchmark::DoNotOptimize(DynamicCastScan<Absent>(*typical.object));
}
BENCHMARK(GetComponentAbsentByDynamicCast);

// An interface that is no base of Component: a cross cast.
void GetComponentInterface(benchmark::State& state) {
    TypicalObject typical;
    for (auto _ : state) benchmark::DoNotOptimize(typical.object->GetComponent<IPressable>());
}
BENCHMARK(GetComponentInterface);

}  // namespace

// Applying a game state that switches on and starts 100 pooled controllers (target: 50 µs).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/controllers/ControllersSystem.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"

using namespace game;

namespace {

// Does next to nothing in its callbacks, so the measured time is the cost of switching controllers
// rather than of their own work.
class IdleController : public IController {
public:
    void Enable() override { ++enabled; }
    void Start() override {}
    void Disable() override {}
    int enabled = 0;
};

// Entering the state enables exactly the given ids; its exit part names no controllers. The ids
// come by value, so the caller's list stays usable after the move.
std::shared_ptr<ControllersState> StateOf(std::string name, std::vector<ControllerID> ids) {
    auto state = std::make_shared<ControllersState>();
    state->name = std::move(name);
    state->enter.controllerProcessingID = ControllerProcessingID::EnableOnlyThese;
    state->enter.controllers.push_back(std::make_shared<ControllerIDsCollectionNew>("all", std::move(ids)));
    state->exit.controllerProcessingID = ControllerProcessingID::RemoveThese;
    return state;
}

void ApplyStateOfHundredPooledControllers(benchmark::State& benchState) {
    EngineOptions options;
    options.dataRoot = FG_DATA_DIR;
    options.persistentDataPath = std::filesystem::temp_directory_path() / "fishing-game-bench-controllers";
    Engine engine(options);
    const auto previousSink = Log::SetSink([](const LogEntry&) {});
    std::vector<ScopedControllerBinding> bindings;
    std::vector<ControllerID> ids;
    for (ControllerID id : EnumsHelper::GetValues<ControllerID>()) {
        // An enum with fewer than 100 values would leave the list short, and the count check in
        // the loop would then stop the benchmark with an error.
        if (ids.size() == 100) break;
        ControllerBinding binding;
        binding.id = id;
        binding.className = "IdleController";
        binding.createPlain = [] { return std::make_unique<IdleController>(); };
        // The scoped bindings are kept in a vector so that they last for the whole run.
        bindings.emplace_back(std::move(binding));
        ids.push_back(id);
    }
    auto provider = std::make_shared<ControllerStatesProvider>();
    // MiniGame lists no controllers, which makes it the state that undoes Default between rounds.
    provider->_data = {StateOf("Default", ids), StateOf("MiniGame", {}), StateOf("Init", {})};

    SceneManager::RegisterScene("Bench", Json{{"objects", Json::array()}});
    SceneManager::LoadScene("Bench");
    auto* core = GameObject::Create("Core");
    // The object stays inactive until the references below are set, so its components first become
    // active with all of them in place.
    core->SetActive(false);
    auto* injection = core->AddComponent<InjectionSystem>();
    auto* model = core->AddComponent<ControllersModel>();
    auto* system = core->AddComponent<ControllersSystem>();
    system->SetInjectionSystem(injection);
    system->SetControllersModel(model);
    system->SetStatesProvider(provider);
    core->SetActive(true);
    // Fill the pool once: every controller made and injected.
    model->ApplyState(ControllersStateID::Default);
    model->ApplyState(ControllersStateID::MiniGame);

    for (auto _ : benchState) {
        // Only this call is timed. The check and the return to MiniGame run with the timer paused,
        // so each round starts from the same state.
        model->ApplyState(ControllersStateID::Default);
        benchState.PauseTiming();
        if (model->StartedControllersIDs.size() != 100) benchState.SkipWithError("not all started");
        model->ApplyState(ControllersStateID::MiniGame);
        benchState.ResumeTiming();
    }
    // The engine shuts down while the bindings still exist; they are then released newest first,
    // and the log sink is restored last so that the teardown stays quiet.
    engine.Shutdown();
    while (!bindings.empty()) bindings.pop_back();
    Log::SetSink(previousSink);
}

}  // namespace

BENCHMARK(ApplyStateOfHundredPooledControllers)->Unit(benchmark::kMicrosecond);

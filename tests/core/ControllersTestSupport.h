/*
 * Swaps the game's controller bindings for recording ones while a test scene lives, and builds
 * states and ID lists from plain vectors. A TestController reports each call to the global
 * journal, and may be told there to throw. ControllersScene resets that journal, replaces the
 * bindings and assembles the injection, model and system components, so only one such scene should
 * exist at a time. Its destructor undoes the bindings in reverse.
 */
#pragma once
// Controllers that write what happens to them into one journal, and a small scene that
// runs a ControllersSystem over states built in code.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/controllers/ControllersSystem.h"
#include "tests/support/TestEngine.h"

namespace controllers_test {

using namespace game;

// Something in the scene for controllers to be injected with.
class Marker : public Behaviour {};

// The three sets pick the controllers whose call should throw; constructed tells a reused
// controller from a new one.
struct Journal {
    std::vector<std::string> calls;
    std::set<ControllerID> throwOnEnable, throwOnStart, throwOnDisable;
    int constructed = 0;
    // Puts a space between calls and none at the ends, so two calls read
    // "Enable:GameTimeController Start:GameTimeController". No calls give an empty string.
    std::string Joined() const {
        std::string out;
        for (const auto& call : calls) out += (out.empty() ? "" : " ") + call;
        return out;
    }
};
// Being inline, this is one object shared by every source that includes the header.
inline Journal journal;

class TestController : public IController {
public:
    explicit TestController(ControllerID id) : _id(id) { ++journal.constructed; }
    void Enable() override { Record("Enable", journal.throwOnEnable); }
    void Start() override { Record("Start", journal.throwOnStart); }
    void Disable() override { Record("Disable", journal.throwOnDisable); }
    // Public, so that tests can compare what injection put in.
    Inject<Marker> marker{this};
    Inject<ControllersModel> controllersModel{this};

private:
    // The entry is written before the throw, so a failing call still shows in the journal. The
    // exception text is the call's name, as in "Enable failed".
    void Record(const char* what, const std::set<ControllerID>& failing) {
        journal.calls.push_back(std::string(what) + ":" + std::string(EnumName(_id)));
        if (failing.contains(_id)) throw std::runtime_error(std::string(what) + " failed");
    }
    ControllerID _id;
};

inline ScopedControllerBinding BindTest(ControllerID id) {
    ControllerBinding binding;
    binding.id = id;
    binding.className = "TestController";
    // The ID is captured by value, because the lambda outlives this function.
    binding.createPlain = [id] { return std::make_unique<TestController>(id); };
    return ScopedControllerBinding(std::move(binding));
}

inline std::shared_ptr<ControllerIDsCollectionNew> Ids(std::vector<ControllerID> ids, std::string name = "test") {
    return std::make_shared<ControllerIDsCollectionNew>(std::move(name), std::move(ids));
}

// Without exit arguments, leaving the state processes RemoveThese with an empty list.
inline std::shared_ptr<ControllersState> MakeState(std::string name, ControllerProcessingID enterKind, std::vector<ControllerID> enter,
                                                   ControllerProcessingID exitKind = ControllerProcessingID::RemoveThese,
                                                   std::vector<ControllerID> exit = {}) {
    auto state = std::make_shared<ControllersState>();
    state->name = std::move(name);
    state->enter.controllerProcessingID = enterKind;
    state->enter.controllers.push_back(Ids(std::move(enter)));
    state->exit.controllerProcessingID = exitKind;
    state->exit.controllers.push_back(Ids(std::move(exit)));
    return state;
}

// An empty vector adds no entry at all; when both are given, activation comes before deactivation.
template <class M>
std::shared_ptr<M> MakeModificator(std::string name, std::vector<ControllerID> activate, std::vector<ControllerID> deactivate = {}) {
    auto modificator = std::make_shared<M>();
    modificator->name = std::move(name);
    if (!activate.empty()) modificator->modificators.emplace_back(Ids(std::move(activate)), ProcessingType::Activate);
    if (!deactivate.empty()) modificator->modificators.emplace_back(Ids(std::move(deactivate)), ProcessingType::Deactivate);
    return modificator;
}

// A, B, C, D and E bound to test controllers.
constexpr ControllerID A = ControllerID::GameTimeController;     // 0
// The letters rise with the ID values, so a list such as C, A, B can tell list order from ID
// order.
constexpr ControllerID B = ControllerID::PlayerDeathController;  // 1
constexpr ControllerID C = ControllerID::TouchpadController;     // 3
constexpr ControllerID D = ControllerID::AutosaveController;     // 22
constexpr ControllerID E = ControllerID::CinematicStartupController;  // 104

struct ControllersScene {
    // Declared first, so the engine outlives the other members.
    TestEngine engine;
    std::vector<ScopedControllerBinding> bindings;
    std::shared_ptr<ControllerStatesProvider> provider = std::make_shared<ControllerStatesProvider>();
    InjectionSystem* injection = nullptr;
    ControllersModel* model = nullptr;
    ControllersSystem* system = nullptr;
    Marker* marker = nullptr;

    // A state left null becomes one with an empty AddThese list, so no controller runs unless a
    // test asks for it.
    explicit ControllersScene(std::shared_ptr<ControllersState> init = nullptr, std::shared_ptr<ControllersState> defaults = nullptr,
                              TestEngine::Options options = {})
        : engine(options) {
        journal = Journal{};
        // Only the test controllers are bound while the scene lives.
        for (ControllerID id : ControllerTable::BoundIDs()) bindings.push_back(ScopedControllerBinding::Without(id));
        // Follows the loop that empties the table, since binding an ID that is already bound is
        // refused.
        for (ControllerID id : {A, B, C, D, E}) bindings.push_back(BindTest(id));
        provider->_data = {defaults ? defaults : MakeState("Default", ControllerProcessingID::AddThese, {}),
                           MakeState("MiniGame", ControllerProcessingID::AddThese, {}),
                           init ? init : MakeState("Init", ControllerProcessingID::AddThese, {})};
        engine.EmptyScene();
        marker = GameObject::Create("Marker")->AddComponent<Marker>();
        auto* core = GameObject::Create("Core");
        // Inactive until the system has its injection, model and provider, which it needs as soon
        // as it is enabled.
        core->SetActive(false);
        injection = core->AddComponent<InjectionSystem>();
        model = core->AddComponent<ControllersModel>();
        system = core->AddComponent<ControllersSystem>();
        system->SetInjectionSystem(injection);
        system->SetControllersModel(model);
        system->SetStatesProvider(provider);
        core->SetActive(true);
        injection->Links()[typeid(ControllersModel)] = Handle<Object>(model);
    }
    // Pops from the back, because a vector does not promise the order in which it destroys its
    // elements. The test bindings must go before the ones they replaced come back.
    ~ControllersScene() {
        while (!bindings.empty()) bindings.pop_back();
    }
    bool Active(ControllerID id) const { return model->ActiveControllerIDs.contains(id); }
    bool Started(ControllerID id) const { return model->StartedControllersIDs.contains(id); }
    // Processes a bare list, with no ControllersState around it.
    void Apply(ControllerProcessingID kind, std::vector<ControllerID> ids) { system->ProcessModificator(kind, ids); }
};

}  // namespace controllers_test

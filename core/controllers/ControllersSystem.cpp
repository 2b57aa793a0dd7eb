/*
 * Turns the requests raised by ControllersModel into Enable, Start and Disable calls on
 * controllers. OnEnable builds the state machines with callbacks into this class, subscribes to
 * the model and then applies the first state. Activation takes a pooled instance or creates one,
 * Startup works only on an active ID, and Deactivation pools plain instances but destroys scene
 * components. These three check the model's active and started sets before acting and update them
 * afterwards, so an ID has to be activated before it can be started.
 */
#include "core/controllers/ControllersSystem.h"

#include <algorithm>
#include <stdexcept>

#include "core/helpers/Logger.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {

// Runs the call at once and turns an exception into a log entry, so one failing controller can't
// stop the loop that is switching the others. The prompt's {0} is filled with the ID only on
// failure.
template <class Call>
void Guarded(Call&& call, const char* prompt, ControllerID id) {
    try {
        call();
    } catch (const std::exception& error) {
        Logger::Error(std::string(error.what()), Format(prompt, id));
    } catch (...) {
        Logger::Error(std::string("unknown exception"), Format(prompt, id));
    }
}

}  // namespace

ControllersSystem::ControllersSystem() = default;

// Subscriptions go first so that no model event reaches a half-destroyed system. _controllers and
// _controllersPool hold raw pointers to the plain instances in _owned, so they are emptied before
// their owner.
ControllersSystem::~ControllersSystem() {
    _subscriptions.Clear();
    _controllers.clear();
    _controllersPool.clear();
    _owned.clear();
}

// Throws when the model is unset or already destroyed; callers that must tolerate that, such as
// DeactivationAll, test the handle first.
ControllersModel& ControllersSystem::Model() {
    ControllersModel* model = _controllersModel.Get();
    if (!model) throw std::logic_error("ControllersSystem has no ControllersModel");
    return *model;
}

void ControllersSystem::OnEnable() {
    _statesMachine = std::make_unique<ControllersStateMachine>(
        [this](ControllerProcessingID kind, const std::vector<ControllerID>& ids) { ProcessModificator(kind, ids); });
    _tutorialMachine = std::make_unique<ModificatorStateMachine<TutorialModificator>>(
        [this](ControllerID id) { Activation(id); }, [this](ControllerID id) { Deactivation(id); },
        [this](ControllerID id) { Startup(id); });
    _locationMachine = std::make_unique<ModificatorStateMachine<LocationModificator>>(
        [this](ControllerID id) { ConditionalActivation(id); }, [this](ControllerID id) { Deactivation(id); },
        [this](ControllerID id) { Startup(id); });
    _minigameMachine = std::make_unique<ModificatorStateMachine<MinigameModificator>>(
        [this](ControllerID id) { ConditionalActivation(id); }, [this](ControllerID id) { ConditionalDeactivation(id); },
        [this](ControllerID id) { ConditionalStartup(id); });

    if (!_controllersModel) {
        Log::Error("ControllersSystem: no ControllersModel is set up; no controller runs");
        return;
    }
    if (!_controllerStatesProvider.provider) Log::Error("ControllersSystem: no controller states are set up");
    // Drops earlier subscriptions so that a repeated enable doesn't make each event run its
    // handler twice.
    _subscriptions.Clear();
    // The quit's switch-off outlives a disable of this component: only its destruction ends it.
    if (_quitSubscription.Empty()) _quitSubscription.Add(Application::OnQuit(), [this] { OnApplicationQuitted(); });
    _subscriptions.Add(Model().OnApplyState, [this](ControllersStateID id) { OnApplyStateHandler(id); });
    _subscriptions.Add(Model().OnApplyModificator,
                       [this](std::shared_ptr<ModificatorBase> modificator) { ApplyModificatorHandler(modificator); });
    // Comes after the subscriptions, since the event is raised inside this call and would
    // otherwise go unheard.
    Model().ApplyState(ControllersModel::InitialControllersStateID);
    // The routine captures a handle, not a reference, because the model may be destroyed before
    // the next frame; the state is then not applied.
    Handle<ControllersModel> model = _controllersModel;
    DoActionAfterFrame([model] {
        if (model) model->ApplyState(ControllersModel::DefaultControllersStateID);
    });
}

void ControllersSystem::OnDisable() { _subscriptions.Clear(); }

// Every controller is switched off on quit only after every component's own quit step, so
// the quit listeners of the controllers (the autosave's quit save) always run first, whatever
// the order of the scene's components.
void ControllersSystem::OnApplicationQuitted() { DeactivationAll(); }

Routine ControllersSystem::AfterFrame(std::function<void()> action) {
    co_await Wait::Frame();
    action();
}

void ControllersSystem::DoActionAfterFrame(std::function<void()> action) { StartRoutine(AfterFrame(std::move(action))); }

const std::vector<ControllerID>& ControllersSystem::AllControllerIDs() {
    // Read from the table once and then kept, so classes must be bound before the first call that
    // finds any.
    if (_allControllerIDs.empty()) _allControllerIDs = ControllerTable::BoundIDs();
    return _allControllerIDs;
}

IController* ControllersSystem::ActiveController(ControllerID id) const {
    auto found = _controllers.find(id);
    return found == _controllers.end() ? nullptr : found->second;
}

IController* ControllersSystem::PooledController(ControllerID id) const {
    auto found = _controllersPool.find(id);
    return found == _controllersPool.end() ? nullptr : found->second;
}

// A pooled instance leaves the pool when it is taken, so an ID is never both idle and active. Only
// a newly created one goes through injection.
IController* ControllersSystem::GetNew(ControllerID id) {
    if (auto pooled = _controllersPool.find(id); pooled != _controllersPool.end()) {
        IController* controller = pooled->second;
        _controllersPool.erase(pooled);
        return controller;  // keeps the links injected when it was made
    }
    return Create(id);
}

// Returns null when no class is bound or no instance could be made, and Activation then leaves the
// ID inactive. Without an InjectionSystem the controller is still returned, but with nothing
// injected.
IController* ControllersSystem::Create(ControllerID id) {
    const ControllerBinding* binding = ControllerTable::Find(id);
    if (!binding) {
        Log::Error("Error here");
        Log::Error(Format("ControllersSystem: no controller class is bound to {0}; it stays off", id));
        return nullptr;
    }
    IController* controller = nullptr;
    if (binding->isComponent) {
        try {
            controller = binding->addComponent(GetGameObject());
            // This entry marks the ID as a scene component: LiveController uses it to notice a
            // destroyed one, and Deactivation to choose destruction over pooling.
            if (auto* component = dynamic_cast<Component*>(controller)) _components[id] = Handle<Component>(component);
        } catch (const std::exception& error) {
            Log::Error(error.what());
            Log::Error(binding->className);
        }
    } else {
        auto instance = binding->createPlain();
        controller = instance.get();
        // Ownership stays here for as long as the system lives; the active and pool maps only pass
        // the raw pointer between them.
        _owned[id] = std::move(instance);
    }
    if (!controller) return nullptr;
    if (InjectionSystem* injection = _injectionSystem.Get())
        injection->Inject(*controller);
    else
        Log::Error(Format("ControllersSystem: no InjectionSystem to inject {0}", id));
    return controller;
}

void ControllersSystem::Activation(ControllerID id) {
    ControllersModel& model = Model();
    if (model.ActiveControllerIDs.contains(id)) return;
    IController* controller = GetNew(id);
    if (!controller) return;
    // Active before its Enable runs: an Enable that switches controllers (a modificator applied
    // from it) finds the ID taken and never makes a second instance. A controller whose Enable
    // failed still counts as active.
    _controllers[id] = controller;
    model.ActiveControllerIDs.insert(id);
    Guarded([this, id] {
        if (IController* live = LiveController(id)) live->Enable();
    }, "Exception on Enable controller {0}: ", id);
}

IController* ControllersSystem::LiveController(ControllerID id) const {
    IController* controller = ActiveController(id);
    if (!controller) return nullptr;
    // A scene-component controller may have been destroyed by its object; it then reads as none.
    if (auto component = _components.find(id); component != _components.end())
        return component->second.Get() ? controller : nullptr;
    return controller;
}

// Ignores an ID that isn't active and refuses one already started. A Start that throws leaves the
// ID active but not started, so a later Startup tries again.
void ControllersSystem::Startup(ControllerID id) {
    ControllersModel& model = Model();
    if (!model.ActiveControllerIDs.contains(id)) return;
    if (model.StartedControllersIDs.contains(id)) {
        Log::Error(Format("Blocked {0}. Startup in already started controller", id));
        return;
    }
    IController* controller = LiveController(id);
    if (!controller) return;
    bool started = false;
    Guarded(
        [&] {
            controller->Start();
            started = true;
        },
        "Exception on Start controller {0}: ", id);
    if (started) model.StartedControllersIDs.insert(id);
}

// Calls Disable if the controller is still alive, then clears the ID from the active and started
// sets even when Disable threw. A plain controller that is activated, deactivated and activated
// again is therefore the same object with its fields kept, while a scene component is a new one
// each time.
void ControllersSystem::Deactivation(ControllerID id) {
    ControllersModel& model = Model();
    if (!model.ActiveControllerIDs.contains(id) || _disabling.contains(id)) return;
    IController* controller = LiveController(id);
    // While its Disable runs the ID stays active, so a nested switch of the same ID does nothing.
    _disabling.insert(id);
    if (controller) Guarded([controller] { controller->Disable(); }, "Exception on Disable controller {0}: ", id);
    _disabling.erase(id);
    controller = LiveController(id);  // its Disable may have destroyed it
    _controllers.erase(id);
    model.ActiveControllerIDs.erase(id);
    model.StartedControllersIDs.erase(id);
    // The entry is erased even when the component is already gone, so the next Activation creates
    // a fresh one.
    if (auto component = _components.find(id); component != _components.end()) {
        if (Component* live = component->second.Get()) Object::Destroy(live);
        _components.erase(component);
    } else if (controller) {
        _controllersPool[id] = controller;
    }
}

void ControllersSystem::DeactivationAll() {
    if (!_controllersModel) return;
    // Works on a copy, because Deactivation erases from the set being walked. With 22, 2 and 15
    // active the order is 2, 15, 22; an ID that an earlier Disable already switched off is skipped
    // by Deactivation's own check.
    const std::vector<ControllerID> active(Model().ActiveControllerIDs.begin(), Model().ActiveControllerIDs.end());
    for (ControllerID id : active) Deactivation(id);
}

REGISTER_COMPONENT(ControllersSystem)

}  // namespace game

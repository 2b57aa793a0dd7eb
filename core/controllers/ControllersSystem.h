#pragma once
// Owns every feature controller and switches them by game state and by modificator.
// Nothing calls it directly: it serves ControllersModel::ApplyState / ApplyModificator.
// When enabled it applies Init at once and Default exactly one frame later.
//
// One instance per ControllerID: made and injected the first time it is switched on, kept
// in a pool when switched off, reused without new injection. A list switches on all its new
// controllers (Enable) before starting any (Start). An exception from Enable, Start or
// Disable is logged ("Exception on Enable controller {0}: " and its siblings) and the list
// goes on. Scene data:
//     { "type": "ControllersSystem", "_injectionSystem": { "ref": "/Core", "component": "InjectionSystem" },
//       "_controllersModel": { "ref": "/Core", "component": "ControllersModel" },
//       "_controllerStatesProvider": "ControllerStates" }
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/controllers/ControllerTable.h"
#include "core/controllers/ControllersModel.h"
#include "core/injection/InjectionSystem.h"
#include "core/states/ControllerStatesProvider.h"
#include "core/states/ControllersStateMachine.h"
#include "core/states/ModificatorStateMachine.h"

namespace game {

class ControllersSystem : public Behaviour {
public:
    ControllersSystem();
    ~ControllersSystem() override;

    void OnEnable() override;
    void OnDisable() override;

    void Activation(ControllerID id);
    void Deactivation(ControllerID id);
    void Startup(ControllerID id);
    void ConditionalActivation(ControllerID id);
    void ConditionalDeactivation(ControllerID id);
    void ConditionalStartup(ControllerID id);
    void DeactivationAll();
    // After the application's quit callbacks: switches every controller off.
    void OnApplicationQuitted();
    void ProcessModificator(ControllerProcessingID kind, const std::vector<ControllerID>& ids);

    void OnApplyStateHandler(ControllersStateID id);
    void ApplyModificatorHandler(const std::shared_ptr<ModificatorBase>& modificator);
    void DoActionAfterFrame(std::function<void()> action);

    // The live controller of an active ID, or null.
    IController* ActiveController(ControllerID id) const;
    // The idle pooled instance of an ID, or null.
    IController* PooledController(ControllerID id) const;
    // The active controller of an ID if it is still alive (a scene-component controller whose
    // object was destroyed reads as none), else null.
    IController* LiveController(ControllerID id) const;
    // Every ID a list may switch on: the bound ones, in ascending order of value.
    const std::vector<ControllerID>& AllControllerIDs();

    // Set up in code instead of scene data (tests, tools).
    void SetInjectionSystem(InjectionSystem* system) { _injectionSystem.Reset(system); }
    void SetControllersModel(ControllersModel* model) { _controllersModel.Reset(model); }
    void SetStatesProvider(std::shared_ptr<ControllerStatesProvider> provider) { _controllerStatesProvider.provider = std::move(provider); }

    const ControllersStateMachine* GetControllersStateMachine() const { return _statesMachine.get(); }
    const ModificatorStateMachine<TutorialModificator>* TutorialMachine() const { return _tutorialMachine.get(); }

    FIELDS(ControllersSystem, _injectionSystem, _controllersModel, _controllerStatesProvider)

private:
    IController* GetNew(ControllerID id);
    IController* Create(ControllerID id);
    void EnableOnlyThese(const std::vector<ControllerID>& ids);
    void EnableNotThese(const std::vector<ControllerID>& ids);
    void AddThese(const std::vector<ControllerID>& ids);
    void RemoveThese(const std::vector<ControllerID>& ids);
    void SwitchOnAndStart(const std::vector<ControllerID>& ids);
    ControllersModel& Model();
    Routine AfterFrame(std::function<void()> action);

    Handle<InjectionSystem> _injectionSystem;
    Handle<ControllersModel> _controllersModel;
    ControllerStatesAsset _controllerStatesProvider;

    std::unordered_map<ControllerID, IController*> _controllers;        // active
    std::unordered_map<ControllerID, IController*> _controllersPool;    // idle, one per ID
    std::unordered_map<ControllerID, std::unique_ptr<IController>> _owned;  // plain instances
    std::unordered_map<ControllerID, Handle<Component>> _components;        // scene-component ones
    Subscriptions _quitSubscription;
    std::set<ControllerID> _disabling;                                       // whose Disable is running
    std::vector<ControllerID> _allControllerIDs;

    std::unique_ptr<ControllersStateMachine> _statesMachine;
    std::unique_ptr<ModificatorStateMachine<TutorialModificator>> _tutorialMachine;
    std::unique_ptr<ModificatorStateMachine<LocationModificator>> _locationMachine;
    std::unique_ptr<ModificatorStateMachine<MinigameModificator>> _minigameMachine;
    Subscriptions _subscriptions;
};

}  // namespace game

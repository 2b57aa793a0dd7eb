// How ControllersSystem applies a state or a modificator: which controllers a list switches on
// and off, and what the tutorial's modificator holds back. The life cycle of one controller
// (made, injected, pooled) is in ControllersSystem.cpp.
#include <stdexcept>
#include <unordered_set>

#include "core/controllers/ControllersSystem.h"
#include "core/helpers/Logger.h"

namespace game {

namespace {

// Each ID once, in the order of the list.
std::vector<ControllerID> Distinct(const std::vector<ControllerID>& ids) {
    std::vector<ControllerID> out;
    std::unordered_set<ControllerID> seen;
    for (ControllerID id : ids)
        if (seen.insert(id).second) out.push_back(id);
    return out;
}

}  // namespace

// Asks the tutorial machine first: when it reports the ID as deactivated, the call ends with a log
// line and Activation is not reached. Without a tutorial machine the call goes straight through.
void ControllersSystem::ConditionalActivation(ControllerID id) {
    if (_tutorialMachine && _tutorialMachine->DeActivatedController(id)) {
        Log::Info(Format("<color=red>Tutorial modificator blocked {0} activation </color>", id));
        return;
    }
    Activation(id);
}

// Mirror of ConditionalActivation with the opposite query: an ID the tutorial machine reports as
// activated is not passed on to Deactivation.
void ControllersSystem::ConditionalDeactivation(ControllerID id) {
    if (_tutorialMachine && _tutorialMachine->ActivatedController(id)) {
        Log::Info(Format("<color=red>Tutorial modificator blocked {0} deactivation </color>", id));
        return;
    }
    Deactivation(id);
}

// Uses the same query as ConditionalActivation, so a controller whose activation was held back is
// not started either while that answer stands.
void ControllersSystem::ConditionalStartup(ControllerID id) {
    if (_tutorialMachine && _tutorialMachine->DeActivatedController(id)) {
        Log::Info(Format("<color=red>Tutorial modificator blocked {0} startup </color>", id));
        return;
    }
    Startup(id);
}

// Two passes, not one: for [A, B] the order is activate A, activate B, start A, start B, so A's
// start can already rely on B.
void ControllersSystem::SwitchOnAndStart(const std::vector<ControllerID>& ids) {
    for (ControllerID id : ids) Activation(id);
    for (ControllerID id : ids) Startup(id);
}

// With 1 and 2 active and the list [2, 3, 3], 1 is switched off, 2 keeps running without a restart
// and 3 is switched on once. An empty list switches off whatever is active.
void ControllersSystem::EnableOnlyThese(const std::vector<ControllerID>& ids) {
    const std::vector<ControllerID> list = Distinct(ids);
    const std::unordered_set<ControllerID> wanted(list.begin(), list.end());
    // A copy, so that Deactivation may change the set of active IDs while the loop runs.
    const std::vector<ControllerID> active(Model().ActiveControllerIDs.begin(), Model().ActiveControllerIDs.end());
    for (ControllerID id : active)
        if (!wanted.contains(id)) Deactivation(id);
    std::vector<ControllerID> switchOn;
    for (ControllerID id : list)
        if (!Model().ActiveControllerIDs.contains(id)) switchOn.push_back(id);
    SwitchOnAndStart(switchOn);
}

// With IDs 1 to 4 known, 1 and 2 active and the list [2, 3], 2 goes off, 1 is left alone, 3 stays
// off and 4 comes on.
void ControllersSystem::EnableNotThese(const std::vector<ControllerID>& ids) {
    const std::vector<ControllerID> list = Distinct(ids);
    for (ControllerID id : list)
        if (Model().ActiveControllerIDs.contains(id)) Deactivation(id);
    const std::unordered_set<ControllerID> excluded(list.begin(), list.end());
    std::vector<ControllerID> switchOn;
    for (ControllerID id : AllControllerIDs())
        if (!excluded.contains(id) && !Model().ActiveControllerIDs.contains(id)) switchOn.push_back(id);
    SwitchOnAndStart(switchOn);
}

// Takes the list as given, without Distinct or a look at the active set, so repeated or already
// active IDs reach Activation and Startup too.
void ControllersSystem::AddThese(const std::vector<ControllerID>& ids) {
    for (ControllerID id : ids) Activation(id);
    for (ControllerID id : ids) Startup(id);
}

void ControllersSystem::RemoveThese(const std::vector<ControllerID>& ids) {
    for (ControllerID id : ids) Deactivation(id);
}

void ControllersSystem::ProcessModificator(ControllerProcessingID kind, const std::vector<ControllerID>& ids) {
    switch (kind) {
        case ControllerProcessingID::EnableOnlyThese: return EnableOnlyThese(ids);
        case ControllerProcessingID::EnableNotThese: return EnableNotThese(ids);
        case ControllerProcessingID::AddThese: return AddThese(ids);
        case ControllerProcessingID::RemoveThese: return RemoveThese(ids);
        default: throw std::logic_error("unknown controller processing kind " + EnumToString(kind));
    }
}

void ControllersSystem::OnApplyStateHandler(ControllersStateID id) {
    Logger::Log(id, "<color=orange>Apply: </color>");
    // Handled before the provider check because switching everything off needs no state data.
    if (id == ControllersStateID::None) {
        DeactivationAll();
        return;
    }
    if (!_controllerStatesProvider.provider) throw std::logic_error("no controller states to apply " + EnumToString(id));
    _statesMachine->SetState((*_controllerStatesProvider.provider)[id]);
}

// The modificator's runtime type picks the machine that receives it; the first cast that succeeds
// wins.
void ControllersSystem::ApplyModificatorHandler(const std::shared_ptr<ModificatorBase>& modificator) {
    // Must come before the log line, which dereferences the pointer.
    if (!modificator) throw std::logic_error("no modificator to apply");
    Logger::Log(*modificator, "<color=orange>Apply: </color>");
    if (auto location = std::dynamic_pointer_cast<LocationModificator>(modificator))
        _locationMachine->SetState(location);
    else if (auto minigame = std::dynamic_pointer_cast<MinigameModificator>(modificator))
        _minigameMachine->SetState(minigame);
    else if (auto tutorial = std::dynamic_pointer_cast<TutorialModificator>(modificator))
        _tutorialMachine->SetState(tutorial);
    else
        throw std::logic_error("a modificator of an unknown kind: " + modificator->ToString());
}

}  // namespace game

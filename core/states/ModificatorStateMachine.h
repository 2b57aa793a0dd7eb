/*
 * Connects one modificator at a time to three callbacks, but only while a switch is running.
 * SetState subscribes to the outgoing and incoming modificators, lets the base class run Exit and
 * Enter, whose events reach the strategies, and then unsubscribes. _listening is shared by nested
 * switches, so a modificator is never subscribed twice.
 */
#pragma once
// The machine of one modificator kind. During a switch its three strategies listen to the
// old and the new modificator; ActivatedController / DeActivatedController tell whether the
// modificator in force switches an ID on / off (false when none is in force).
#include <algorithm>
#include <functional>
#include <list>
#include <vector>

#include "core/states/ModificatorBase.h"
#include "core/states/StateMachineBase.h"

namespace game {

template <class T>
class ModificatorStateMachine : public StateMachineBase<T> {
public:
    using Strategy = std::function<void(ControllerID)>;
    ModificatorStateMachine(Strategy activate, Strategy deactivate, Strategy start)
        : ActivateControllerStrategy(std::move(activate)),
          DeactivateControllerStrategy(std::move(deactivate)),
          StartControllerStrategy(std::move(start)) {}

    void SetState(std::shared_ptr<T> next) override {
        // A std::list builds entries in place and never relocates them, so Attached need not be
        // movable.
        std::list<Attached> attached;
        // Keeps the outgoing modificator alive after the base class replaces currentState, because
        // detach still unsubscribes from it.
        const std::shared_ptr<T> previous = this->currentState;
        Subscribe(previous.get(), attached);
        Subscribe(next.get(), attached);
        auto detach = [&] {
            for (Attached& entry : attached) {
                entry.subscriptions.Clear();
                // Only entries this call added are removed, so a nested switch leaves the outer
                // one's subscriptions alone.
                std::erase(_listening, entry.modificator);
            }
        };
        try {
            StateMachineBase<T>::SetState(std::move(next));
        } catch (...) {
            detach();
            throw;
        }
        detach();
    }

    bool NoCurrentState() const { return this->currentState == nullptr; }
    // Tells whether an Activate entry lists the ID, not whether the controller is running. During
    // the old modificator's Exit this still asks the old one; currentState changes before the new
    // one's Enter.
    bool ActivatedController(ControllerID id) const { return this->currentState && this->currentState->CanActivate(id); }
    bool DeActivatedController(ControllerID id) const { return this->currentState && this->currentState->CanDeactivate(id); }

    // The callbacks look these up at each event, so a replaced strategy takes effect at once. All
    // three must be set, as calling an empty std::function throws std::bad_function_call.
    Strategy ActivateControllerStrategy;
    Strategy DeactivateControllerStrategy;
    Strategy StartControllerStrategy;

private:
    struct Attached {
        ModificatorBase* modificator = nullptr;
        Subscriptions subscriptions;
    };
    void Subscribe(ModificatorBase* modificator, std::list<Attached>& attached) {
        if (!modificator || std::find(_listening.begin(), _listening.end(), modificator) != _listening.end()) return;
        _listening.push_back(modificator);
        Attached& entry = attached.emplace_back();
        entry.modificator = modificator;
        entry.subscriptions.Add(modificator->OnActivateController, [this](ControllerID id) { ActivateControllerStrategy(id); });
        entry.subscriptions.Add(modificator->OnDeactivateController, [this](ControllerID id) { DeactivateControllerStrategy(id); });
        entry.subscriptions.Add(modificator->OnStartController, [this](ControllerID id) { StartControllerStrategy(id); });
    }
    std::vector<ModificatorBase*> _listening;
};

// The three kinds are compiled once, in ModificatorStateMachine.cpp.
extern template class ModificatorStateMachine<TutorialModificator>;
extern template class ModificatorStateMachine<LocationModificator>;
extern template class ModificatorStateMachine<MinigameModificator>;

}  // namespace game

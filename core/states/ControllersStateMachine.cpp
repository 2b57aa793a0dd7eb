/*
 * Wraps the base class's switch in short-lived subscriptions to the old and the new state, dropped
 * again even when the switch throws. A state that an outer switch already listens to stays with
 * that switch, which alone detaches it.
 */
#include "core/states/ControllersStateMachine.h"

#include <algorithm>

namespace game {

void ControllersStateMachine::Subscribe(IControllersState* state, std::vector<Attached>& attached) {
    // A switch nested inside another one must not listen to a state twice.
    if (!state || std::find(_listening.begin(), _listening.end(), state) != _listening.end()) return;
    _listening.push_back(state);
    attached.push_back({state, state->SubscribeOnProcessState([this](ControllerProcessingID kind, std::vector<ControllerID> ids) {
                            if (ProcessStateStrategy) ProcessStateStrategy(kind, ids);
                        })});
}

void ControllersStateMachine::SetState(std::shared_ptr<IControllersState> next) {
    std::vector<Attached> attached;
    const std::shared_ptr<IControllersState> previous = currentState;  // kept alive for the switch
    Subscribe(previous.get(), attached);
    // When next is already current, the first call has put it in _listening, so this adds nothing.
    Subscribe(next.get(), attached);
    auto detach = [&] {
        for (const Attached& entry : attached) {
            entry.state->UnsubscribeOnProcessState(entry.token);
            std::erase(_listening, entry.state);
        }
    };
    // If Enter throws, currentState is already the new state; only the subscriptions are undone.
    try {
        StateMachineBase::SetState(std::move(next));
    } catch (...) {
        detach();
        throw;
    }
    detach();
}

}  // namespace game

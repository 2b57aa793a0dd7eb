#pragma once
// A state of a state machine, and a controllers state whose enter and exit steps hand
// a processing kind and a list of controller IDs to whoever listens during the switch.
#include <vector>

#include "core/controllers/ControllerID.h"

namespace game {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

class IControllersState : public IState {
public:
    using ProcessState = Event<ControllerProcessingID, std::vector<ControllerID>>;
    virtual EventToken SubscribeOnProcessState(ProcessState::Callback callback) = 0;
    virtual void UnsubscribeOnProcessState(EventToken token) = 0;
};

}  // namespace game

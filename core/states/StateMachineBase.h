#pragma once
// Holds one current state: switching to another exits the current one, then enters the new.
// Switching to the state already current does nothing.
#include <memory>

namespace game {

template <class T>
class StateMachineBase {
public:
    virtual ~StateMachineBase() = default;
    const std::shared_ptr<T>& CurrentState() const { return currentState; }

    virtual void SetState(std::shared_ptr<T> next) {
        if (next == currentState) return;
        if (currentState) currentState->Exit();
        currentState = std::move(next);
        if (currentState) currentState->Enter();
    }

protected:
    std::shared_ptr<T> currentState;
};

}  // namespace game

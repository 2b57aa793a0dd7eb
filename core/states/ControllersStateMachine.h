#pragma once
// The game-state machine: during a switch its strategy listens to the old state's exit list
// and the new state's enter list, and only then.
#include <functional>
#include <vector>

#include "core/states/IState.h"
#include "core/states/StateMachineBase.h"

namespace game {

class ControllersStateMachine : public StateMachineBase<IControllersState> {
public:
    using Strategy = std::function<void(ControllerProcessingID, const std::vector<ControllerID>&)>;
    explicit ControllersStateMachine(Strategy processStateStrategy) : ProcessStateStrategy(std::move(processStateStrategy)) {}

    void SetState(std::shared_ptr<IControllersState> next) override;

    Strategy ProcessStateStrategy;

private:
    struct Attached {
        IControllersState* state;
        EventToken token;
    };
    void Subscribe(IControllersState* state, std::vector<Attached>& attached);
    std::vector<IControllersState*> _listening;  // states a switch in progress listens to
};

}  // namespace game

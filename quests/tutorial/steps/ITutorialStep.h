#pragma once
// One step of the tutorial: entered when it becomes current, exited when it ends.
#include "core/states/IState.h"
#include "core/states/StateMachineBase.h"

namespace game {

class ITutorialStep : public IState {};

// The tutorial's step machine, and each chain's own: switching to the current step does
// nothing; the current step stays current when it is exited from outside.
class TutorialStepsStateMachine : public StateMachineBase<ITutorialStep> {};

}  // namespace game

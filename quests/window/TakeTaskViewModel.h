#pragma once
// The take-task panel's one request: its start and complete buttons raise OnTakeTaskButton.
#include "core/Game.h"

namespace game {

class TakeTaskViewModel : public Behaviour {
public:
    void TakeTaskButton() { OnTakeTaskButton.Invoke(); }
    Event<> OnTakeTaskButton;
};

}  // namespace game

#pragma once
// A two-way switch bound in scene data: Activate(true) runs onActivate, Activate(false)
// onDeactivate. Each enabling replays the current state (false at start). Scene events call
// its operation "Activate" with a boolean argument.
#include "core/Game.h"
#include "engine/scene/CallList.h"

namespace game {

class State : public Behaviour {
public:
    void OnEnable() override;
    void Activate(bool activate);
    bool Active() const { return _active; }

    FIELDS(State, onActivate, onDeactivate)

private:
    CallList onActivate;
    CallList onDeactivate;
    bool _active = false;
};

}  // namespace game

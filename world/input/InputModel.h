#pragma once
// The keyed bus of player actions that are neither walking nor looking; in the game only
// the use-tool button sends one (AttackOnce).
#include "core/Game.h"
#include "core/events/UniqueAction.h"
#include "world/input/PlayerActions.h"

namespace game {

class InputModel : public Behaviour {
public:
    void Input(PlayerActions action) { OnInputAction.Invoke(action); }
    IUniqueEvent<PlayerActions>& OnInput() { return OnInputAction; }

    UniqueAction<PlayerActions> OnInputAction;
};

}  // namespace game

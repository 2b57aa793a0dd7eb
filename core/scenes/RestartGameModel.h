#pragma once
// The developer's restart command: raises OnRestartGame, which the restart controller handles
// while it is switched on.
#include "core/Game.h"

namespace game {

class RestartGameModel : public Behaviour {
public:
    void RestartGame() {
        if (OnRestartGame.HasListeners()) OnRestartGame.Invoke();
    }
    Event<> OnRestartGame;
};

}  // namespace game

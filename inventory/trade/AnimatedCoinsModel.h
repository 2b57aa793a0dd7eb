#pragma once
// A request to fly coins to the coin counter: the amount and the screen position (x, y) of the
// element they leave from. The flying-coins view listens while it is shown.
#include "core/Game.h"

namespace game {

class AnimatedCoinsModel : public Behaviour {
public:
    // Raised only when someone listens (a request with no flying-coins view is dropped).
    void PlayCoinsAnimation(int coins, Vector2 startPosition) {
        if (OnPlayCoinsAnimation.HasListeners()) OnPlayCoinsAnimation.Invoke(coins, startPosition);
    }
    Event<int, Vector2> OnPlayCoinsAnimation;
};

}  // namespace game

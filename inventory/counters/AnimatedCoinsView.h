#pragma once
// Coin sprites that fly from where money came from to the coin counter: up to one per
// sprite at a time, started coinDelay apart, each flying animationDuration and put away on
// arrival. Sprites are reused; a new fly restarts them from the first.
#include <vector>

#include "core/views/ViewBase.h"

namespace game {

class AnimatedCoinsView : public ViewBase {
public:
    void Awake() override;

    // Flies count coins (as many as there are sprites at most) from start to end, in screen
    // positions.
    void PlayerCoinsAnimation(int count, Vector2 start, Vector2 end);

    const std::vector<Handle<Transform>>& CoinTransforms() const { return coinTransforms; }
    float AnimationDuration() const { return animationDuration; }
    float CoinDelay() const { return coinDelay; }
    Vector3 StartScale() const { return startScale; }
    Vector3 EndScale() const { return endScale; }

    FIELDS(AnimatedCoinsView, coinTransforms, startRotation, endRotation, startScale, endScale, animationDuration,
           coinDelay)

private:
    Routine CoinsRoutine(int count, Vector2 start, Vector2 end);
    void StartCoinAnimatoin(Transform& coin, Vector2 start, Vector2 end);

    std::vector<Handle<Transform>> coinTransforms;
    Vector3 startRotation{0, 0, 0};
    Vector3 endRotation{0, 360, 0};
    Vector3 startScale{1, 1, 1};
    Vector3 endScale{1, 1, 1};
    float animationDuration = 1;
    float coinDelay = 0.1f;
};

}  // namespace game

#pragma once
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/tween/Tween.h"

namespace engine {

// Runs the live tweens once a frame, each on scaled or unscaled time. A callback
// that throws is logged and its tween killed; the others go on.
class TweenManager : public EngineSystem {
public:
    static TweenManager& Current();

    void Add(const TweenPtr& tween);
    // Kills every tween of a target; returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    int ActiveCount() const;
    bool IsTweening(const Object* target) const;

    void Update() override;
    void Tick(float scaledSeconds, float unscaledSeconds);

private:
    std::vector<TweenPtr> _tweens;
    std::vector<TweenPtr> _added;  // made while ticking: they start next frame
    bool _ticking = false;
};

}  // namespace engine

#pragma once
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;

// Ticks every enabled animator once a frame, in enabling order.
class AnimatorSystem : public EngineSystem {
public:
    static AnimatorSystem& Current();
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    std::size_t Count() const { return _animators.size(); }
    void Update() override;

private:
    std::vector<Handle<Animator>> _animators;
};

}  // namespace engine

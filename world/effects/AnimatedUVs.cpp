#include "world/effects/AnimatedUVs.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void AnimatedUVs::Update() {
    const float dt = Time::DeltaTime();
    // The texture repeats every whole offset: wrapping keeps the sums precise in a long session.
    offsety = std::fmod(offsety + dt * speedY, 1.0f);
    offsetx = std::fmod(offsetx + dt * speedx, 1.0f);
    if (Renderer* renderer = _renderer.Get()) renderer->GetMaterial().SetTextureOffset("_MainTex", {offsetx, offsety});
}

}  // namespace game

REGISTER_COMPONENT(game::AnimatedUVs)

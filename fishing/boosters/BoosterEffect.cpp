/*
 * Adds up frame time and destroys its own game object once the lifetime is reached.
 */
#include "fishing/boosters/BoosterEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void BoosterEffect::Update() {
    _age += Time::DeltaTime();
    if (_age >= _lifeTime) Object::Destroy(&GetGameObject());
}

}  // namespace game

REGISTER_COMPONENT(game::BoosterEffect)

/*
 * Turns by frame time: 30 degrees a second over 0.02 seconds gives 0.6.
 */
#include "world/effects/Rotator.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void Rotator::Update() { GetTransform().Rotate(axis * (speed * Time::DeltaTime())); }

}  // namespace game

REGISTER_COMPONENT(game::Rotator)

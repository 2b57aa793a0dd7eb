/*
 * Registers the abstract Damageable base and its forwarding DamageableWrapper as components.
 */
#include "world/interaction/IDamageable.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::Damageable)
REGISTER_COMPONENT(game::DamageableWrapper)

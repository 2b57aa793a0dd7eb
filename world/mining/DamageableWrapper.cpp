/*
 * Registers the strike-forwarding component, whose code is all in its header.
 */
#include "engine/scene/ComponentRegistry.h"
#include "world/mining/IDamageable.h"

REGISTER_COMPONENT(game::DamageableWrapper)

/*
 * Registers the rods panel's switches as a scene component; their logic is inline in the class.
 */
#include "inventory/rods/RodsViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::RodsViewModel)

/*
 * Registers the FishHolder marker with the component registry.
 */
#include "debug/commands/FishHolder.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::FishHolder)

/*
 * Registers ZoneModel, which stores a new zone before announcing it.
 */
#include "world/zones/ZoneModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::ZoneModel)

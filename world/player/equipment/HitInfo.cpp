/*
 * Registers HitInfo as a component; its accessors are inline in the header.
 */
#include "world/player/equipment/HitInfo.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::HitInfo)

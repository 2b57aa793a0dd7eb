/*
 * Registers the component by type; its spawning logic is inline.
 */
#include "world/collectables/CollectableObjectsModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::CollectableObjectsModel)

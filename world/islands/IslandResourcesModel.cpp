/*
 * Registers the model as a component, with RespawnAll and DespawnAll as its operations.
 */
#include "world/islands/IslandResourcesModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::IslandResourcesModel, OPERATION(game::IslandResourcesModel, RespawnAll),
                   OPERATION(game::IslandResourcesModel, DespawnAll))

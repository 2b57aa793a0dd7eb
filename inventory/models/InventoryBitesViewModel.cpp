/*
 * Registers the relay for refused baits as a scene component.
 */
#include "inventory/models/InventoryBitesViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::InventoryBitesViewModel)

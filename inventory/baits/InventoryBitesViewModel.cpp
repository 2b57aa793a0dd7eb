#include "inventory/baits/InventoryBitesViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::InventoryBitesViewModel)

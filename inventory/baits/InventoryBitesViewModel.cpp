/*
 * Registers the bait panel's state as a component, with test operations that fold, unfold and
 * flash it.
 */
#include "inventory/baits/InventoryBitesViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::InventoryBitesViewModel, OPERATION(game::InventoryBitesViewModel, Test_Collapse),
                   OPERATION(game::InventoryBitesViewModel, Test_Unfold),
                   OPERATION(game::InventoryBitesViewModel, Test_Hilight))

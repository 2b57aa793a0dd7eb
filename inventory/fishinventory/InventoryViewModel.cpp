/*
 * Registers the window's and the button's models as components, with the window's two test methods
 * listed as operations.
 */
#include "engine/scene/ComponentRegistry.h"
#include "inventory/fishinventory/InventoryButtonViewModel.h"
#include "inventory/fishinventory/InventoryViewModel.h"

REGISTER_COMPONENT(game::InventoryViewModel, OPERATION(game::InventoryViewModel, Test_Collapse),
                   OPERATION(game::InventoryViewModel, Test_Unfold))
REGISTER_COMPONENT(game::InventoryButtonViewModel)

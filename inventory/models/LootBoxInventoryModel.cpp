/*
 * Registers the lootbox inventory, which adds no behaviour to InventoryModelBase.
 */
#include "inventory/models/LootBoxInventoryModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::LootBoxInventoryModel)

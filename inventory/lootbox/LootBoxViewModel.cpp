/*
 * Registers LootBoxViewModel as a component; its behaviour is inline in the header.
 */
#include "inventory/lootbox/LootBoxViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::LootBoxViewModel)

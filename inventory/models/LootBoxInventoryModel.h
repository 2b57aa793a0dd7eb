#pragma once
// The contents of an opened lootbox; emptied when its rewards are taken.
#include "inventory/models/InventoryModelBase.h"

namespace game {

class LootBoxInventoryModel : public InventoryModelBase {};

}  // namespace game

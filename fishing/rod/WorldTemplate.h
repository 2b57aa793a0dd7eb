#pragma once
// The world object templates that item definitions name (data/templates/<prefab>.json), and
// the holders on the rod and the float that show the selected bait's model.
#include <string>

#include "core/Game.h"
#include "inventory/data/ItemData.h"

namespace game {

class InventoryBitesModel;

// Whether the definition names a template that exists.
bool HasWorldTemplate(const ItemData& item);

// Takes every child out of the holder at once (they are destroyed at the end of the frame),
// so a second refresh in the same frame never sees a doomed model.
void ClearHolder(Transform& holder);

// The selected bait's model under the holder at local zero, on the "Weapon" layer (with its
// children too when withChildren); the holder emptied first. None without a selected bait.
GameObject* ShowSelectedBait(Transform& holder, const InventoryBitesModel* baits, bool withChildren);

}  // namespace game

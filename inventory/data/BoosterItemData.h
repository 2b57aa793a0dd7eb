#pragma once
// A booster used on a hooked fish.
#include "inventory/data/ItemData.h"

namespace game {

class BoosterItemData : public ItemData {
public:
    ItemDataType itemDataType() const override { return ItemDataType::Booster; }

    BoosterID boosterID = BoosterID::Pistol;
    float relativeHealthDamage = 0;  // fraction of the fish's full health
    float cooldown = 0;              // seconds
    int _addCost = 0;                // pearls for one more
    int AddCost() const { return _addCost; }
    FIELDS_EXTEND(BoosterItemData, ItemData, boosterID, relativeHealthDamage, cooldown, _addCost)
};

}  // namespace game

/*
 * Plain data for one entry of the rod table; FishingRodDataBase compares the entries in
 * fishingRodID order.
 */
#pragma once
// One level of the player's rod.
#include "inventory/data/ItemData.h"

namespace game {

class FishingRodData : public ItemData {
public:
    ItemDataType itemDataType() const override { return ItemDataType::Rod; }

    FishingRodType type = FishingRodType::regular;
    FishingRodID fishingRodID = FishingRodID::regular_1;
    // The rod check refuses values under 1, so data must replace this default.
    int attackPoints = 0;
    int cardsToUpgrade = 0;
    int upgradePrice = 0;  // coins
    int pearlsUpgradePrice = 0;
    int prefabId = 0;
    FIELDS_EXTEND(FishingRodData, ItemData, type, fishingRodID, attackPoints, cardsToUpgrade, upgradePrice,
                  pearlsUpgradePrice, prefabId)
};

}  // namespace game

#pragma once
// A caught fish's saved weight and what follows from it and its definition: stars (1 to
// 10), health on the hook, sale price and the two retry prices.
#include "inventory/data/FishItemData.h"
#include "inventory/items/SavableBase.h"

namespace game {

class FishSavableData : public SavableBase {
public:
    static constexpr const char* WeightProperty = "Weight";

    // Adds an empty "Weight" when the item has none.
    explicit FishSavableData(InventoryItemPtr item);
    // A new item of the fish that weighs this much: what wrapping a new item and setting its
    // weight gives, in one step (a catch makes one per hook).
    static InventoryItemPtr NewFish(std::shared_ptr<const FishItemData> fish, float weight);

    float Weight() const { return _inventoryItem->GetPropertyValue<float>(WeightProperty); }
    void SetWeight(float weight);

    // ceil((weight - min) / (max - min) x 10) in 32-bit floats, kept within 1..10; an empty
    // range or a missing definition gives 1.
    int Stars() const;
    int Health() const;
    int Reward() const;
    int TryAgainCoinsCost() const;
    int TryAgainPearlsCost() const;

    static int StarsFor(float weight, float minWeight, float maxWeight);
    // The sale price of an item without touching it (a wrapper adds a missing "Weight"):
    // 0 for an item that is no fish.
    static int RewardOf(const InventoryItem& item);

private:
    std::shared_ptr<const FishItemData> Fish() const { return _inventoryItem->GetItemData<FishItemData>(); }
};

}  // namespace game

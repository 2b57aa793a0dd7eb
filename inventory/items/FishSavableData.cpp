/*
 * Wraps an inventory item and keeps the weight as one of its properties, so the value stays with
 * the item rather than here. Everything else is computed on demand: the weight and the
 * definition's range give the stars, and the stars scale health, reward and the retry prices that
 * are not static. A missing definition yields one star and 0 for the rest.
 */
#include "inventory/items/FishSavableData.h"

#include <algorithm>
#include <cmath>

namespace game {

// The item must not be null: it is read at once.
FishSavableData::FishSavableData(InventoryItemPtr item) : SavableBase(std::move(item)) {
    if (!_inventoryItem->GetProperty(WeightProperty))
        _inventoryItem->AddProperty(std::make_shared<ItemProperty>(WeightProperty, ""));
}

InventoryItemPtr FishSavableData::NewFish(std::shared_ptr<const FishItemData> fish, float weight) {
    auto item = std::make_shared<InventoryItem>(std::move(fish));
    item->AddProperty(std::make_shared<ItemProperty>(WeightProperty, ItemProperty::FloatToText(weight)));
    return item;
}

void FishSavableData::SetWeight(float weight) {
    ItemProperty* property = _inventoryItem->GetProperty(WeightProperty);
    if (!property) {
        _inventoryItem->AddProperty(std::make_shared<ItemProperty>(WeightProperty, ""));
        // Looked up again because AddProperty returns nothing.
        property = _inventoryItem->GetProperty(WeightProperty);
    }
    property->SetFloat(weight);
}

int FishSavableData::StarsFor(float weight, float minWeight, float maxWeight) {
    const float range = maxWeight - minWeight;
    // A range that is empty (or not a number) cannot place the weight: the lowest grade.
    if (!(range > 0) || !std::isfinite(range) || !std::isfinite(weight)) return 1;
    // For a range of 2 to 6, a weight of 3.5 gives 1.5 / 4 x 10 = 3.75, so 4 stars.
    const float stars = std::ceil((weight - minWeight) / range * 10.0f);
    // A weight exactly at the minimum would give 0 and one above the maximum (old data)
    // more than 10: a caught fish always has 1 to 10 stars.
    return static_cast<int>(std::clamp(stars, 1.0f, 10.0f));
}

int FishSavableData::Stars() const {
    const auto fish = Fish();
    if (!fish) return 1;
    return StarsFor(Weight(), fish->MinWeight(), fish->MaxWeight());
}

int FishSavableData::Health() const {
    const auto fish = Fish();
    return fish ? Stars() * fish->BaseHealth() : 0;
}

int FishSavableData::Reward() const {
    const auto fish = Fish();
    return fish ? Stars() * fish->RewardForStar() : 0;
}

int FishSavableData::RewardOf(const InventoryItem& item) {
    const auto fish = item.GetItemData<FishItemData>();
    if (!fish) return 0;
    // The same formula as Reward, repeated over a const item; a change to one belongs in both.
    return StarsFor(item.GetPropertyValue<float>(WeightProperty), fish->MinWeight(), fish->MaxWeight()) *
           fish->RewardForStar();
}

int FishSavableData::TryAgainCoinsCost() const {
    const auto fish = Fish();
    if (!fish) return 0;
    // A static price ignores the stars. Coins and pearls have separate flags, so one can be fixed
    // while the other grows.
    return fish->UseStaticTryAgainCoinsCost() ? fish->StaticTryAgainCoinsCost() : Stars() * fish->TryAgainCoinsCostForStar();
}

int FishSavableData::TryAgainPearlsCost() const {
    const auto fish = Fish();
    if (!fish) return 0;
    return fish->UseStaticTryAgainPearlsCost() ? fish->StaticTryAgainPearlsCost()
                                               : Stars() * fish->TryAgainPearlsCostForStar();
}

}  // namespace game

#pragma once
// A tool's remaining durability.
#include "inventory/data/ToolItemData.h"
#include "inventory/items/SavableBase.h"

namespace game {

class ToolSavableData : public SavableBase {
public:
    static constexpr const char* DurabilityProperty = "Durability";

    // Adds "Durability" = "0" when the item has none.
    explicit ToolSavableData(InventoryItemPtr item);

    float Durability() const { return _inventoryItem->GetPropertyValue<float>(DurabilityProperty); }
    // Stores max(value, 0); no upper bound.
    void SetDurability(float value);
    // Back to the definition's full durability.
    void ResetDurability();
};

}  // namespace game

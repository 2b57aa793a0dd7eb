/*
 * Keeps a tool's durability as text in the item's own property list, creating the property when it
 * is missing, so every view over one item reads and writes the same number.
 */
#include "inventory/items/ToolSavableData.h"

#include <cmath>

namespace game {

ToolSavableData::ToolSavableData(InventoryItemPtr item) : SavableBase(std::move(item)) {
    if (!_inventoryItem->GetProperty(DurabilityProperty))
        _inventoryItem->AddProperty(std::make_shared<ItemProperty>(DurabilityProperty, "0"));
}

void ToolSavableData::SetDurability(float value) {
    if (!(value > 0)) value = 0;  // NaN too
    ItemProperty* property = _inventoryItem->GetProperty(DurabilityProperty);
    if (!property) {
        _inventoryItem->AddProperty(std::make_shared<ItemProperty>(DurabilityProperty, "0"));
        // AddProperty returns nothing, so the new property is looked up again by name before the
        // value goes in.
        property = _inventoryItem->GetProperty(DurabilityProperty);
    }
    property->SetFloat(value);
}

void ToolSavableData::ResetDurability() {
    const auto tool = _inventoryItem->GetItemData<ToolItemData>();
    SetDurability(tool ? tool->FullDurability() : 0);
}

}  // namespace game

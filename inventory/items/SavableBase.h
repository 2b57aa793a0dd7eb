#pragma once
// A typed view over one item: it owns nothing but a share of the item, reads and writes
// the item's properties, and any number of views may wrap the same item.
#include "inventory/items/InventoryItem.h"

namespace game {

class SavableBase {
public:
    explicit SavableBase(InventoryItemPtr item) : _inventoryItem(std::move(item)) {}
    virtual ~SavableBase() = default;

    InventoryItem& inventoryItem() const { return *_inventoryItem; }
    const InventoryItemPtr& inventoryItemPtr() const { return _inventoryItem; }

protected:
    InventoryItemPtr _inventoryItem;
};

}  // namespace game

#pragma once
// One cell of an inventory: empty or holding one stack. It forwards the held item's
// changes as its own OnChanged.
#include "inventory/items/InventoryItem.h"

namespace game {

class CellModel {
public:
    CellModel() = default;
    CellModel(const CellModel&) = delete;
    CellModel& operator=(const CellModel&) = delete;
    ~CellModel() { StopListening(); }

    const InventoryItemPtr& Item() const { return _item; }
    // Stops listening to the old item, stores the new one (null empties the cell), listens
    // to it when it has an id, then raises OnChanged.
    void SetItem(InventoryItemPtr item);

    // Holds an item whose definition is known: every query and change of the container uses this.
    bool HasItem() const { return _item && _item->itemData(); }
    // Holds an item with a non-empty id.
    bool HasItemID() const { return _item && !_item->ID().empty(); }

    // Listens to the held item (after a load); never twice.
    void Load();
    void Change() { OnChanged.Invoke(); }

    Event<> OnChanged;

private:
    friend class InventoryItemsContainer;
    void Listen();
    void StopListening();

    InventoryItemPtr _item;
    EventToken _itemToken;
    EventToken _containerToken;  // the container's subscription to OnChanged
};

using CellModelPtr = std::unique_ptr<CellModel>;

}  // namespace game

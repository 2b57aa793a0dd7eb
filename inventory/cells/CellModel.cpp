/*
 * Keeps at most one subscription to the held item.
 */
#include "inventory/cells/CellModel.h"

namespace game {

void CellModel::SetItem(InventoryItemPtr item) {
    StopListening();
    _item = std::move(item);
    if (HasItemID()) Listen();
    OnChanged.Invoke();
}

void CellModel::Load() {
    if (HasItemID()) Listen();
}

void CellModel::Listen() {
    StopListening();
    _itemToken = _item->OnChanged.Subscribe([this] { OnChanged.Invoke(); });
}

void CellModel::StopListening() {
    // Must run while _item is still the old item, since the token belongs to that item's event.
    if (_item && _itemToken) _item->OnChanged.Unsubscribe(_itemToken);
    _itemToken = {};
}

}  // namespace game

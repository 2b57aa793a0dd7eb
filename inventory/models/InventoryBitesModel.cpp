/*
 * Keeps the bait cells and the selected cell in two separate records, both read at the first
 * enable. Adding goes through the container and then the event, while spending works on whatever
 * cell is selected at that moment.
 */
#include "inventory/models/InventoryBitesModel.h"

#include "engine/scene/ComponentRegistry.h"
#include "core/storage/RecordStorage.h"
#include "inventory/models/InventoryModel.h"

namespace game {

void InventoryBitesModel::EnableStep() {
    LoadOnce();
    // This step runs at every enable; the flag keeps the second record from being processed again.
    if (!_extraLoaded) {
        _extraLoaded = true;
        TryProcessingRecord(_extraSaveData);
    }
    // Runs after loading, so cells from the save count towards the start number.
    OpenStartCells(ItemsContainer(), openCellsConfig);
}

bool InventoryBitesModel::TryAddBite(BaitID id, int count, int& left) {
    const bool added = ItemsContainer().TryAddItem(id, count, left, ItemDb());
    const int entered = count - left;
    if (entered > 0) OnAddedBait.Invoke(id, entered);
    return added;
}

bool InventoryBitesModel::TryAddBite(BaitID id) {
    int left = 0;
    const bool added = ItemsContainer().TryAddItem(id, 1, left, ItemDb());
    // With a single unit, success means exactly one entered.
    if (added) OnAddedBait.Invoke(id, 1);
    return added;
}

void InventoryBitesModel::StoreSelectedCellID(int index) {
    _extraSaveData._selectedCellID = index;
    _extraSaveData.ChangeData();
}

void InventoryBitesModel::SetSelectedCellID(int index) {
    StoreSelectedCellID(index);
    OnSelectedCellChanged.Invoke();
}

InventoryItemPtr InventoryBitesModel::SelectedBaitItem() const {
    const CellModel* cell = ItemsContainer().FindCellAt(SelectedCellID());
    if (!cell || !cell->HasItem()) return nullptr;
    return cell->Item();
}

void InventoryBitesModel::SpendSelectedBait() {
    const InventoryItemPtr bait = SelectedBaitItem();
    if (!bait) {
        // Spending with nothing selected also forgets the previous bait.
        _lastSpendBait = nullptr;
        return;
    }
    // Taken before the removal, which may use up the last unit in the cell.
    _lastSpendBait = bait->GetItemData<BaitItemData>();
    int left = 0;
    ItemsContainer().TryRemoveItemInCell(SelectedCellID(), 1, left);
}

int InventoryBitesModel::GetOpenCellCost() const { return NextCellCost(openCellsConfig, ItemsContainer().CellsCount()); }

}  // namespace game

REGISTER_COMPONENT(game::InventoryBitesModel)

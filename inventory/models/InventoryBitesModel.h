#pragma once
// The bait inventory, with the saved selected cell and spending of the selected bait.
#include <cstdint>

#include "inventory/data/BaitItemData.h"
#include "inventory/data/OpenCellsConfig.h"
#include "inventory/models/InventoryModelBase.h"

namespace game {

class InventoryBitesModel : public InventoryModelBase {
public:
    struct ExtraSaveData : DataBase {
        std::int32_t _selectedCellID = -1;  // -1: no bait selected
        RECORD_FIELDS(ExtraSaveData, _selectedCellID)
    };

    // Adds baits; raises OnAddedBait with what entered, when anything did. True when all fitted.
    bool TryAddBite(BaitID id, int count, int& left);
    // Adds one; raises OnAddedBait (id, 1) only when it fitted.
    bool TryAddBite(BaitID id);

    int SelectedCellID() const { return _extraSaveData._selectedCellID; }
    // Stores and marks the record changed, without an event.
    void StoreSelectedCellID(int index);
    // Stores, marks changed and raises OnSelectedCellChanged.
    void SetSelectedCellID(int index);
    // The selected cell's item, or null when the index is outside the cells or the cell is empty.
    InventoryItemPtr SelectedBaitItem() const;
    // Takes one unit from the selected cell, remembering its definition in LastSpendBait.
    void SpendSelectedBait();
    const std::shared_ptr<const BaitItemData>& LastSpendBait() const { return _lastSpendBait; }
    bool HasBaits() const { return ItemsContainer().HasItems(); }

    bool IsAllCellsOpened() const { return ItemsContainer().CellsCount() >= openCellsConfig.maxCellsCount; }
    int GetOpenCellCost() const;
    const OpenCellsConfig& GetOpenCellsConfig() const { return openCellsConfig; }
    ExtraSaveData& GetExtraSaveData() { return _extraSaveData; }

    Event<> OnSelectedCellChanged;
    Event<BaitID, int> OnAddedBait;

    FIELDS_EXTEND(InventoryBitesModel, InventoryModelBase, openCellsConfig, _extraSaveData)

protected:
    void EnableStep() override;

private:
    OpenCellsConfig openCellsConfig;
    ExtraSaveData _extraSaveData;
    std::shared_ptr<const BaitItemData> _lastSpendBait;
    bool _extraLoaded = false;
};

}  // namespace game

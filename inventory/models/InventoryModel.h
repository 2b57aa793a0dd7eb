#pragma once
// The fish inventory: one item per caught fish, carrying its "Weight".
#include "inventory/data/ItemEnums.h"
#include "inventory/data/OpenCellsConfig.h"
#include "inventory/models/InventoryModelBase.h"

namespace game {

class InventoryModel : public InventoryModelBase {
public:
    // Adds the fish, then raises OnAddFish whether or not it fitted.
    bool TryAddFish(const InventoryItem& fish, int& left);
    bool IsAllCellsOpened() const { return ItemsContainer().CellsCount() >= openCellsConfig.maxCellsCount; }
    // The pearls price of the next cell.
    int GetOpenCellCost() const;
    const OpenCellsConfig& GetOpenCellsConfig() const { return openCellsConfig; }

    Event<FishID> OnAddFish;

    FIELDS_EXTEND(InventoryModel, InventoryModelBase, openCellsConfig)

protected:
    void EnableStep() override;

private:
    OpenCellsConfig openCellsConfig;
};

// The price of the next cell of an inventory with `cells` cells (fish and baits alike).
int NextCellCost(const OpenCellsConfig& config, int cells);
// Grows the container to the configured start cells; existing cells stay.
void OpenStartCells(InventoryItemsContainer& container, const OpenCellsConfig& config);

}  // namespace game

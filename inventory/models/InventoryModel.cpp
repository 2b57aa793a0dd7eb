/*
 * Stores caught fish in the inherited container and announces each attempt. The cell price and
 * start cell helpers here also serve the bait inventory.
 */
#include "inventory/models/InventoryModel.h"

#include <charconv>

#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/FishItemData.h"

namespace game {

int NextCellCost(const OpenCellsConfig& config, int cells) {
    int cost = 0;
    if (config.TryGetOpenCellCost(cells, cost)) return cost;
    // Without a price for this cell count, the price listed for 0 cells applies.
    config.TryGetOpenCellCost(0, cost);
    return cost;
}

void OpenStartCells(InventoryItemsContainer& container, const OpenCellsConfig& config) {
    while (container.CellsCount() < config.startCellsCount) container.AddCell();
}

void InventoryModel::EnableStep() {
    LoadOnce();
    // Loading comes first, so only cells missing after the save is read are added.
    OpenStartCells(ItemsContainer(), openCellsConfig);
}

bool InventoryModel::TryAddFish(const InventoryItem& fish, int& left) {
    const bool added = ItemsContainer().TryAddItem(fish, left);
    FishID id{};
    if (auto data = fish.GetItemData<FishItemData>()) {
        id = data->fishID();
    } else {
        int raw = 0;
        // Without a definition the id text is read as a number: "17" gives 17, while text that
        // does not start with a number leaves 0.
        std::from_chars(fish.ID().data(), fish.ID().data() + fish.ID().size(), raw);
        id = static_cast<FishID>(raw);
    }
    OnAddFish.Invoke(id);
    return added;
}

int InventoryModel::GetOpenCellCost() const { return NextCellCost(openCellsConfig, ItemsContainer().CellsCount()); }

}  // namespace game

REGISTER_COMPONENT(game::InventoryModel)

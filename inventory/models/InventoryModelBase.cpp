/*
 * Loads a cell inventory once, checks what the save brought and ties container changes to the
 * record's changed mark. OnEnable calls the virtual EnableStep, so an override has to call
 * LoadOnce itself before it touches the cells.
 */
#include "inventory/models/InventoryModelBase.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "core/storage/RecordStorage.h"
#include "inventory/data/ItemDbModel.h"

namespace game {

// Dropping the old subscription first keeps repeated calls from stacking handlers. The handler
// captures this, so the record must stay at its address while subscribed.
void InventoryModelBase::Data::Initialize() {
    if (_changedToken) ItemsContainer.OnChanged.Unsubscribe(_changedToken);
    _changedToken = ItemsContainer.OnChanged.Subscribe([this] { ChangeData(); });
}

void InventoryModelBase::Data::CheckLoaded(std::vector<std::string>& problems) {
    const ItemDbModel* items = ItemDb();
    if (!items) return;  // nothing to check against
    const auto& cells = ItemsContainer.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CellModel& cell = *cells[i];
        if (!cell.HasItemID()) continue;
        InventoryItem& item = *cell.Item();
        const std::string where = "/ItemsContainer/cells/" + std::to_string(i) + "/_item";
        const ItemDataPtr definition = items->GetItemDataById(item.ID(), item.itemDataType());
        if (!definition || item.Count() < 0) {
            // The text is built before the cell is emptied, because item refers to what the cell
            // holds.
            problems.push_back(where + ": " +
                               (definition ? "a count of " + std::to_string(item.Count()) + " is below 0"
                                           : "\"" + item.ID() + "\" of kind " + std::to_string(static_cast<int>(item.itemDataType())) +
                                                 " is no item the game has") +
                               ", the cell is emptied");
            cell.SetItem(nullptr);
            continue;
        }
        // A stack size below 1 counts as 1, so clamping never brings a positive count to 0. With a
        // stack size of 20, a saved 35 becomes 20.
        const int stackSize = std::max(definition->StackSize(), 1);
        if (item.Count() > stackSize) {
            problems.push_back(where + "/count: " + std::to_string(item.Count()) + " is above the stack size " +
                               std::to_string(stackSize) + ", it reads " + std::to_string(stackSize));
            item.SetCount(stackSize);
        }
    }
}

const ItemDbModel* InventoryModelBase::ItemDb() { return ItemDbModel::Find(); }

void InventoryModelBase::OnEnable() { EnableStep(); }

void InventoryModelBase::EnableStep() { LoadOnce(); }

void InventoryModelBase::LoadOnce() {
    if (_loaded) return;
    _loaded = true;
    // The save is read before OnLoad, which needs the loaded items in place to find their
    // definitions.
    TryProcessingRecord(_data);
    _data.Initialize();
    _data.ItemsContainer.OnLoad(ItemDb());
    _data.ItemsContainer.Init();
}

}  // namespace game

REGISTER_COMPONENT(game::InventoryModelBase)

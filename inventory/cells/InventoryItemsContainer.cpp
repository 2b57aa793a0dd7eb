/*
 * Stores items as stacks spread over a list of cells and reports changes at two levels. An item's
 * change passes through its cell to CellChanged, which raises the container's OnChanged; additions
 * are also announced through OnItemsAdded with the amount that went in. Adding and removing work
 * cell by cell and are not rolled back, so a false result can come with a partial change, and left
 * tells how much was not handled. Cells that arrive by ReplaceCells or CopyCellsFrom report
 * nothing to the container until Init subscribes to them.
 */
#include "inventory/cells/InventoryItemsContainer.h"

#include <algorithm>
#include <limits>

#include "core/helpers/Logger.h"
#include "inventory/data/ItemDbModel.h"
#include "engine/serialization/Json.h"

namespace game {

// May be called again: Listen swaps each cell's old subscription for a new one.
void InventoryItemsContainer::Init() {
    for (auto& cell : _cells) Listen(*cell);
}

void InventoryItemsContainer::AddCell() {
    _cells.push_back(std::make_unique<CellModel>());
    Listen(*_cells.back());
    OnChanged.Invoke();
}

void InventoryItemsContainer::OnLoad(const ItemDbModel* itemDb) {
    for (auto& cell : _cells) {
        if (cell->HasItemID()) {
            InventoryItem& item = *cell->Item();
            // A count below 0 cannot come from play (a save's is mended as it loads): the stack reads as used up.
            if (item.Count() < 0) item.SetCount(0);
            // Without a definition the item stays in its cell, but HasItem is false, so the
            // queries treat that cell as empty.
            item.SetItemData(itemDb ? itemDb->GetItemDataById(item.ID(), item.itemDataType()) : nullptr);
            item.OnLoad();
        }
        // Comes last, so the cell starts listening once the item has its count and definition.
        cell->Load();
    }
}

// Any empty cell is enough, since it takes the whole rest. Otherwise the room in matching stacks
// is added up: with a stack size of 10, a count of 5 and stacks of 8 and 6, remaining goes 5, 3,
// -1, and the answer is true.
bool InventoryItemsContainer::CanAddItem(const ItemData& definition, int count) const {
    const int stackSize = definition.StackSize();
    long long remaining = count;
    for (const auto& cell : _cells) {
        if (!cell->HasItem()) return true;
        const InventoryItem& held = *cell->Item();
        if (held.ID() == definition.ID() && held.Count() < stackSize) {
            remaining = remaining + held.Count() - stackSize;
            if (remaining <= 0) return true;
        }
    }
    return false;
}

bool InventoryItemsContainer::TryAddItem(const InventoryItem& item, int& left) {
    left = 0;
    // Zero counts as success, a negative count as failure; left is 0 in both cases.
    if (item.Count() <= 0) return item.Count() == 0;  // nothing to add
    const ItemDataPtr& definition = item.itemData();
    if (!definition) {
        left = item.Count();
        return false;
    }
    const int stackSize = definition->StackSize();
    const std::string& id = item.ID();
    left = item.Count();

    // Top up stacks of the same item first.
    for (auto& cell : _cells) {
        if (!cell->HasItem()) continue;
        InventoryItem& held = *cell->Item();
        if (held.Count() >= stackSize) continue;
        // The same definition object means the same id and kind; else compare them.
        if (held.itemData() != definition && (held.ID() != id || held.itemDataType() != item.itemDataType())) continue;
        // With a stack size of 10, 7 held and 5 left, 3 go in and 2 remain. The room is worked out
        // in long long because subtracting a negative count could overflow an int.
        const int added = static_cast<int>(std::max<long long>(0, std::min<long long>(left, static_cast<long long>(stackSize) - held.Count())));
        held.SetCount(held.Count() + added);
        left -= added;
        if (left == 0) {
            AnnounceAdded(definition, item.Count());
            return true;
        }
    }
    // The whole rest goes into the first empty cell.
    for (auto& cell : _cells) {
        if (cell->HasItem()) continue;
        // A copy is stored, so the caller's item keeps its own count and is not shared with the
        // cell.
        auto placed = std::make_shared<InventoryItem>(item);
        placed->SetCount(left);
        cell->SetItem(std::move(placed));
        AnnounceAdded(definition, item.Count());
        left = 0;
        return true;
    }
    // Part of it fitted: from 12 with 4 left over, 8 are announced, yet the result is false.
    if (left < item.Count()) AnnounceAdded(definition, item.Count() - left);
    return false;
}

bool InventoryItemsContainer::TryAddItem(BaitID bait, int count, int& left, const ItemDbModel* itemDb) {
    // Without a database the item has no definition, so a positive count is refused and returned
    // in left.
    auto definition = itemDb ? itemDb->GetBaitData(bait) : nullptr;
    return TryAddItem(InventoryItem(definition, count), left);
}

bool InventoryItemsContainer::TryAddItem(BoosterID booster, int count, int& left, const ItemDbModel* itemDb) {
    auto definition = itemDb ? itemDb->GetBoosterData(booster) : nullptr;
    return TryAddItem(InventoryItem(definition, count), left);
}

// Drains matching stacks in cell order. Taking 7 from stacks of 5 and 4 empties the first and
// leaves 2 in the second. If the stacks run out, what was taken stays taken and left holds the
// shortage. A count of 0 succeeds only if a matching cell exists.
bool InventoryItemsContainer::TryRemoveItem(std::string_view itemID, int count, int& left) {
    left = std::max(0, count);
    if (count < 0) return false;
    for (auto& cell : _cells) {
        if (!cell->HasItem() || cell->Item()->ID() != itemID) continue;
        InventoryItem& held = *cell->Item();
        const int taken = std::max(0, std::min(left, held.Count()));
        held.SetCount(held.Count() - taken);
        left -= taken;
        // This may destroy the item that held refers to, so held must not be used after it.
        if (held.Count() <= 0) cell->SetItem(nullptr);
        if (left == 0) return true;
    }
    return false;
}

// Takes from this one cell only: asking 5 of a stack of 3 empties it, sets left to 2 and returns
// false.
bool InventoryItemsContainer::TryRemoveItemInCell(int index, int count, int& left) {
    left = std::max(0, count);
    CellModel* cell = FindCellAt(index);
    if (count < 0 || !cell || !cell->HasItem()) return false;
    InventoryItem& held = *cell->Item();
    const int taken = std::max(0, std::min(left, held.Count()));
    held.SetCount(held.Count() - taken);
    left -= taken;
    if (held.Count() <= 0) cell->SetItem(nullptr);
    return left == 0;
}

// The container keeps ownership. The pointer survives AddCell, as cells sit behind unique_ptr, but
// not ReplaceCells or CopyCellsFrom.
CellModel* InventoryItemsContainer::FindEmptyCell() const {
    for (const auto& cell : _cells)
        if (!cell->HasItem()) return cell.get();
    return nullptr;
}

int InventoryItemsContainer::GetEmptyCellsCount() const {
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](const auto& cell) { return !cell->HasItem(); }));
}

CellModel* InventoryItemsContainer::FindNonEmptyCell() const {
    for (const auto& cell : _cells)
        if (cell->HasItem()) return cell.get();
    return nullptr;
}

// Stricter than FindNonEmptyCell: a stack whose count is 0 does not count here.
bool InventoryItemsContainer::HasItems() const {
    return std::any_of(_cells.begin(), _cells.end(),
                       [](const auto& cell) { return cell->HasItem() && cell->Item()->Count() > 0; });
}

CellModel* InventoryItemsContainer::FindItemCell(const InventoryItem& item) const {
    for (const auto& cell : _cells)
        if (cell->HasItem() && cell->Item()->Equals(&item)) return cell.get();
    return nullptr;
}

CellModel* InventoryItemsContainer::FindCellAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<std::size_t>(index)].get();
}

int InventoryItemsContainer::GetItemCount(std::string_view itemID) const {
    long long total = 0;
    for (const auto& cell : _cells)
        if (cell->HasItem() && cell->Item()->ID() == itemID) total += cell->Item()->Count();
    // Summed in long long and capped, so several huge stacks cannot wrap to a negative total.
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// The cells themselves stay; each one raises its own change, even if it was already empty.
void InventoryItemsContainer::ClearCells() {
    for (auto& cell : _cells) cell->SetItem(nullptr);
}

void InventoryItemsContainer::ReplaceCells(std::vector<CellModelPtr> cells) { _cells = std::move(cells); }

// Copies the items too, so the containers share no stacks. Writing _item directly raises no events
// and starts no listening. The list is built aside before the swap, so copying from itself also
// works.
void InventoryItemsContainer::CopyCellsFrom(const InventoryItemsContainer& other) {
    std::vector<CellModelPtr> cells;
    for (const auto& cell : other._cells) {
        auto copy = std::make_unique<CellModel>();
        if (cell->Item()) copy->_item = std::make_shared<InventoryItem>(*cell->Item());
        cells.push_back(std::move(copy));
    }
    _cells = std::move(cells);
}

void InventoryItemsContainer::Listen(CellModel& cell) {
    if (cell._containerToken) cell.OnChanged.Unsubscribe(cell._containerToken);
    // The callback keeps this, so the container must stay at the same address while its cells can
    // still raise events.
    cell._containerToken = cell.OnChanged.Subscribe([this] { CellChanged(); });
}

void InventoryItemsContainer::AnnounceAdded(const ItemDataPtr& definition, int count) {
    if (OnItemsAdded.HasListeners()) OnItemsAdded.Invoke(definition, count);
}

void InventoryItemsContainer::CellChanged() {
    // Static, so the log entry is built once and reused on each change.
    static const std::string entry = Logger::Entry({}, "items container changed");
    Log::Info(entry);
    OnChanged.Invoke();
}

}  // namespace game

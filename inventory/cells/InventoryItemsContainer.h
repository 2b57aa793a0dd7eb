#pragma once
// The cells of one inventory and the rules of stacking: an add first tops up stacks of the
// same item up to its stack size, then puts the whole rest into the first empty cell, and
// reports what did not fit. Every change raises OnChanged (the owning record listens).
#include <string_view>
#include <vector>

#include "inventory/cells/CellModel.h"
#include "inventory/data/ItemEnums.h"

namespace game {

class ItemDbModel;

class InventoryItemsContainer {
public:
    InventoryItemsContainer() = default;
    InventoryItemsContainer(const InventoryItemsContainer&) = delete;
    InventoryItemsContainer& operator=(const InventoryItemsContainer&) = delete;

    const std::vector<CellModelPtr>& Cells() const { return _cells; }
    int CellsCount() const { return static_cast<int>(_cells.size()); }

    // Listens to every cell (once after loading).
    void Init();
    // Appends an empty cell, listens to it, raises OnChanged.
    void AddCell();
    // Finds each saved item's definition again by id and kind in the owning model's item
    // data base and lets cells listen. Without a data base items keep no definition.
    void OnLoad(const ItemDbModel* itemDb);

    bool CanAddItem(const ItemData& definition, int count) const;
    // Adds copies of the item; false with `left` units that found no room. Nothing happens
    // for a count of 0 or less (true for 0) or an item without definition (false).
    bool TryAddItem(const InventoryItem& item, int& left);
    // The same for a bait or booster looked up in the owning model's item data base.
    bool TryAddItem(BaitID bait, int count, int& left, const ItemDbModel* itemDb);
    bool TryAddItem(BoosterID booster, int count, int& left, const ItemDbModel* itemDb);
    // Takes units of the id from the cells in order; false with `left` units missing.
    bool TryRemoveItem(std::string_view itemID, int count, int& left);
    bool TryRemoveItemInCell(int index, int count, int& left);

    CellModel* FindEmptyCell() const;
    bool HasEmptyCell() const { return FindEmptyCell() != nullptr; }
    int GetEmptyCellsCount() const;
    CellModel* FindNonEmptyCell() const;
    bool HasItems() const;
    CellModel* FindItemCell(const InventoryItem& item) const;
    // The cell at the index, or null outside the cells.
    CellModel* FindCellAt(int index) const;
    int GetItemCount(std::string_view itemID) const;
    int CalculateCount(std::string_view itemID) const { return GetItemCount(itemID); }
    // Empties every cell; the cells stay.
    void ClearCells();

    // Replaces the cells with loaded ones (the record's reader); Init is still to run.
    void ReplaceCells(std::vector<CellModelPtr> cells);
    // A deep copy of the cells of another container (copies of its items).
    void CopyCellsFrom(const InventoryItemsContainer& other);

    Event<> OnChanged;
    Event<ItemDataPtr, int> OnItemsAdded;

private:
    void Listen(CellModel& cell);
    void CellChanged();
    void AnnounceAdded(const ItemDataPtr& definition, int count);

    std::vector<CellModelPtr> _cells;
};

}  // namespace game

// Saved form: { "cells": [ { "_item": { "id", "count", "itemDataType", "properties":
// [ { "name", "value" } ] } }, ... ] }. An empty cell is written as "_item": null; an item
// with an empty id reads as an empty cell too.
namespace engine {
class CloneMap;
template <>
struct JsonTraits<game::InventoryItemsContainer> {
    static void Read(game::InventoryItemsContainer& value, const Json& json, ReadContext& context);
    static void Write(const game::InventoryItemsContainer& value, Json& json);
    static void Copy(const game::InventoryItemsContainer& from, game::InventoryItemsContainer& to, const CloneMap&) {
        to.CopyCellsFrom(from);
    }
};
}  // namespace engine

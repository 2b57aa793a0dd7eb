#pragma once
// What the fish card shows: the pull's outcome, the hooked fish and its two marks.
#include "core/views/IViewController.h"
#include "inventory/items/InventoryItem.h"

namespace game {

struct FishInfoData : IDataViewController {
    FishInfoData(bool success, InventoryItemPtr fishItem, bool isNewFish, bool isRecordFish)
        : success(success), fishItem(std::move(fishItem)), isNewFish(isNewFish), isRecordFish(isRecordFish) {}
    bool success;
    InventoryItemPtr fishItem;  // with its "Weight"
    bool isNewFish;
    bool isRecordFish;
};

}  // namespace game

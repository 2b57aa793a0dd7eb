/*
 * Numbers everything a purchaser can serve. Packs 1 to 4 match ProductID in number, yet the two
 * enums differ in type and in the case of their names, so PurchaserStoreBase maps between them
 * explicitly.
 */
#pragma once
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_PURCHASE_ID(X)                                                                                      \
    X(None, 0) X(HardCurrencyPackTier01, 1) X(HardCurrencyPackTier02, 2) X(HardCurrencyPackTier03, 3)         \
    X(HardCurrencyPackTier04, 4) X(BaitInventorySlot, 5) X(FishInventorySlot, 6) X(TaskReroll, 7)            \
    X(WatchRewardedStorePearlsPurchase, 8) X(WatchRewardedBaitsCellPurchase, 9)                               \
    X(WatchRewardedFishCellPurchase, 10) X(WatchVideoFishFailPurchase, 11)
GAME_ENUM(PurchaseID, int, FG_PURCHASE_ID)

}  // namespace game

GAME_ENUM_JSON(PurchaseID)

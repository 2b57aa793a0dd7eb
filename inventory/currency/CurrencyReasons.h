/*
 * Each list holds name and number pairs, which GAME_ENUM turns into an enumeration over int.
 */
#pragma once
// Why coins or pearls moved; analytics report the member names.
#include "core/helpers/EnumJson.h"

namespace game {

// The numbers are written out, so a new reason can be inserted without shifting the others.
// Renaming a member changes what analytics report, so add new names rather than reuse old ones.
#define FG_ADD_COINS_TYPE(X) X(Undefined, 0) X(SellFish, 1) X(LootboxReward, 2)
GAME_ENUM(AddCoinsType, int, FG_ADD_COINS_TYPE)

#define FG_REMOVE_COINS_TYPE(X) X(Undefined, 0) X(FishingTryAgain, 1) X(UpgradeRod, 2) X(UnlockZone, 3)
GAME_ENUM(RemoveCoinsType, int, FG_REMOVE_COINS_TYPE)

#define FG_ADD_PEARLS_TYPE(X) \
    X(Undefined, 0) X(CatchFishReward, 1) X(LootboxReward, 2) X(RewardedVideo, 3) X(StorePurchase, 4)
GAME_ENUM(AddPearlsType, int, FG_ADD_PEARLS_TYPE)

#define FG_REMOVE_PEARLS_TYPE(X)                                                                        \
    X(Undefined, 0) X(TaskReroll, 1) X(CatchFish, 2) X(BuyBooster, 3) X(BuyBaitSlot, 4) X(BuyFishSlot, 5) \
    X(UpgradeRod, 6) X(BuyTool, 7)
GAME_ENUM(RemovePearlsType, int, FG_REMOVE_PEARLS_TYPE)

}  // namespace game

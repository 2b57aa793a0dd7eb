#pragma once
// The kinds of lootbox prizes, and how rare a prize looks on the roulette.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_REWARD_TYPE(X) X(RodCards, 1) X(Coins, 2) X(Bait, 3) X(Booster, 4) X(Pearls, 5) X(Tools, 6)
GAME_ENUM(RewardType, int, FG_REWARD_TYPE)

// The background colour of a roulette cell.
#define FG_RARITY_TYPE(X) X(Eazy, 0) X(Mid, 1) X(Rare, 2)
GAME_ENUM(RarityType, int, FG_RARITY_TYPE)

}  // namespace game

GAME_ENUM_JSON(RewardType)
GAME_ENUM_JSON(RarityType)

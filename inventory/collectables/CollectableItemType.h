/*
 * Defines the kinds of collectable with fixed numbers and sets them up for JSON.
 */
#pragma once
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_COLLECTABLE_ITEM_TYPE(X) X(Coin, 0) X(PickupBait, 1) X(MovingBait, 2) X(AutopickupBait, 3)
GAME_ENUM(CollectableItemType, int, FG_COLLECTABLE_ITEM_TYPE)

}  // namespace game

GAME_ENUM_JSON(CollectableItemType)

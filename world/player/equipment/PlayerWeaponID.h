#pragma once
// The objects the player can hold; the names are the inventory item ids of the rod and
// the tools.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_PLAYER_WEAPON_ID(X) \
    X(None, 0) X(rod, 1) X(tool_hook, 2) X(tool_bag, 3) X(tool_shovel, 4) X(tool_hatchet, 5)
GAME_ENUM(PlayerWeaponID, int, FG_PLAYER_WEAPON_ID)

}  // namespace game

GAME_ENUM_JSON(PlayerWeaponID)

/*
 * Declares the player actions with explicit integer values and sets the enum up for JSON.
 */
#pragma once
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_PLAYER_ACTIONS(X) X(None, 0) X(Movement, 1) X(View, 2) X(Attack, 3) X(StopAttack, 4) X(AttackOnce, 5)
GAME_ENUM(PlayerActions, int, FG_PLAYER_ACTIONS)

}  // namespace game

GAME_ENUM_JSON(PlayerActions)

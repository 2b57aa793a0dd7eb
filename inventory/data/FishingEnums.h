#pragma once
// Fishing identifiers that item definitions refer to.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_LOCATION_ID(X) X(None, 0) X(PirateCamp, 1) X(SandyBeach, 2) X(Rocks, 3) X(Lake, 4) X(Boat, 5)
GAME_ENUM(LocationID, int, FG_LOCATION_ID)

#define FG_PULL_DIFFICULTY(X) X(Easy, 0) X(Normal, 1) X(Hard, 2) X(Imposiable, 3) X(Static, 4)
GAME_ENUM(PullDifficulty, int, FG_PULL_DIFFICULTY)

}  // namespace game

GAME_ENUM_JSON(LocationID)
GAME_ENUM_JSON(PullDifficulty)

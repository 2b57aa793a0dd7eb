#pragma once
// Fishing identifiers that item definitions refer to.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_LOCATION_ID(X) X(None, 0) X(PirateCamp, 1) X(SandyBeach, 2) X(Rocks, 3) X(Lake, 4) X(Boat, 5)
GAME_ENUM(LocationID, int, FG_LOCATION_ID)

#define FG_PULL_DIFFICULTY(X) X(Easy, 0) X(Normal, 1) X(Hard, 2) X(Imposiable, 3) X(Static, 4)
GAME_ENUM(PullDifficulty, int, FG_PULL_DIFFICULTY)

// Tessmoor: the tension pull (the default); New: the slider pull; InstantWin: the slider
// pull, won at its first step.
#define FG_FISHING_MODE(X) X(Tessmoor, 0) X(New, 1) X(InstantWin, 2)
GAME_ENUM(FishingMode, int, FG_FISHING_MODE)

// Who dealt damage to the hooked fish.
#define FG_DAMAGE_TYPE(X) X(Rod, 0) X(Booster, 1)
GAME_ENUM(DamageType, int, FG_DAMAGE_TYPE)

// One fishing attempt's state.
#define FG_FISHING_STATE(X) X(none, 0) X(biting, 1) X(pulling, 2) X(reciveFish, 3)
GAME_ENUM(FishingState, int, FG_FISHING_STATE)

}  // namespace game

GAME_ENUM_JSON(LocationID)
GAME_ENUM_JSON(PullDifficulty)
GAME_ENUM_JSON(FishingMode)
GAME_ENUM_JSON(DamageType)
GAME_ENUM_JSON(FishingState)

#pragma once
// The game's sounds, by the number scene data and the sound table name them with.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_AUDIO_ID(X)                                                                                   \
    X(None, 0) X(PlayerFootstep01, 1) X(PlayerFootstep02, 2) X(PlayerFootstep03, 3)                     \
    X(PlayerWaterStep01, 4) X(PlayerWaterStep02, 5) X(PlayerSwim01, 6) X(PlayerSwim02, 7)               \
    X(HitWood, 8) X(HitStone, 9) X(HitGround, 10) X(Whoosh, 11) X(WaterSplash, 12) X(PickUp, 13)        \
    X(Click, 14) X(LootBoxDown, 15) X(LootBoxOpen, 16) X(StopSpin, 17) X(Spining, 18) X(OpenZone, 19)
GAME_ENUM(AudioID, int, FG_AUDIO_ID)

}  // namespace game

GAME_ENUM_JSON(AudioID)

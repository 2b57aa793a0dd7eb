#pragma once
// The game's sounds, by the number scene data and the sound table name them with. Nothing
// saves them: data names them by member name. The water steps, the swim strokes and the
// stone hit come after the fixed range.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_AUDIO_ID(X)                                                                                   \
    X(None, 0) X(PlayerFootstep01, 1) X(PlayerFootstep02, 2) X(PlayerFootstep03, 3)                     \
    X(EnvironmentIsland, 4) X(EnvironmentOcean, 5) X(BushHit, 6) X(GroundHit, 7) X(WoodHit, 8)          \
    X(SeagullHit, 9) X(Draw, 10) X(Whoosh, 11) X(WaterSplash, 12) X(PickUp, 13) X(Click, 14)             \
    X(LootBoxDown, 15) X(LootBoxOpen, 16) X(StopSpin, 17) X(Spining, 18) X(OpenZone, 19)                \
    X(PlayerWaterStep01, 20) X(PlayerWaterStep02, 21) X(PlayerSwim01, 22) X(PlayerSwim02, 23)           \
    X(StoneHit, 24)
GAME_ENUM(AudioID, int, FG_AUDIO_ID)

// The template source a sound plays from: each has its own settings and its own pool.
// Enemy and Animal are templates no sound uses yet.
#define FG_AUDIO_SOURCE_ID(X) X(None, 0) X(Surface, 1) X(Enemy, 2) X(Animal, 3) X(Environment, 4) X(UI, 5) X(UILoop, 6)
GAME_ENUM(AudioSourceID, int, FG_AUDIO_SOURCE_ID)

}  // namespace game

GAME_ENUM_JSON(AudioID)
GAME_ENUM_JSON(AudioSourceID)

#pragma once
// The game's sounds by identifier; the audio system maps each to a clip in data/sounds/.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_AUDIO_ID(X)                                                                                    \
    X(None, 0) X(PlayerFootstep01, 1) X(PlayerFootstep02, 2) X(PlayerFootstep03, 3) X(Whoosh, 11)         \
    X(WaterSplash, 12) X(PickUp, 13) X(Click, 14) X(OpenZone, 19)
GAME_ENUM(AudioID, int, FG_AUDIO_ID)

}  // namespace game

GAME_ENUM_JSON(AudioID)

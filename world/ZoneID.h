#pragma once
// The zones of the islands; numbered like the fishing locations.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_ZONE_ID(X) X(PirateCamp, 1) X(SandyBeach, 2) X(Rocks, 3) X(Lake, 4) X(Boat, 5)
GAME_ENUM(ZoneID, int, FG_ZONE_ID)

}  // namespace game

GAME_ENUM_JSON(ZoneID)

#pragma once
// The water's levels of detail. None has no settings and is never applied.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_WATER_QUALITY_SETTINGS_IDS(X) X(None, 0) X(Low, 1) X(Medium, 2) X(High, 3)
GAME_ENUM(WaterQualitySettingsID, int, FG_WATER_QUALITY_SETTINGS_IDS)

}  // namespace game

GAME_ENUM_JSON(WaterQualitySettingsID)

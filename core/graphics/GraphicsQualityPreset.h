#pragma once
// The graphics presets. Custome has no row of its own: it keeps the values set by hand.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_GRAPHICS_QUALITY_PRESETS(X) X(Low, 0) X(Mid, 1) X(Hight, 2) X(Custome, 3)
GAME_ENUM(GraphicsQualityPreset, int, FG_GRAPHICS_QUALITY_PRESETS)

}  // namespace game

GAME_ENUM_JSON(GraphicsQualityPreset)

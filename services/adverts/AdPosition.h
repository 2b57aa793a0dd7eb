#pragma once
#include "core/helpers/EnumJson.h"

namespace game {

// Where the main network puts a banner; the game uses Bottom and TopLeft.
#define FG_AD_POSITION(X) X(Top, 0) X(Bottom, 1) X(TopLeft, 2) X(TopRight, 3) X(BottomLeft, 4) X(BottomRight, 5) X(Center, 6)
GAME_ENUM(AdPosition, int, FG_AD_POSITION)

using RewardedResultCallback = std::function<void(bool)>;

}  // namespace game

GAME_ENUM_JSON(AdPosition)

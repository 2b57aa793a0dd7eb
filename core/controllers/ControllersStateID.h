#pragma once
// The game states whose controller lists the controllers system applies.
#include <cstdint>

#include "core/helpers/Enum.h"

namespace game {

#define FG_CONTROLLERS_STATE_IDS(X) X(None, 0) X(Default, 1) X(MiniGame, 2) X(Init, 3)
GAME_ENUM(ControllersStateID, std::int32_t, FG_CONTROLLERS_STATE_IDS)

}  // namespace game

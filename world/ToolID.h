#pragma once
// The mining tools, by the number the item data and the look-at targets carry; none is
// bare hands.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_TOOL_ID(X) X(none, 0) X(tool_hook, 1) X(tool_shovel, 10) X(tool_bag, 20) X(tool_hatchet, 30)
GAME_ENUM(ToolID, int, FG_TOOL_ID)

}  // namespace game

GAME_ENUM_JSON(ToolID)

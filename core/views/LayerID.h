#pragma once
// The canvas layers views are placed on; a layer is a parent object on the canvas.
#include "core/helpers/Enum.h"

namespace game {

#define FG_LAYER_IDS(X) X(None, 0) X(Base, 1) X(Window, 2) X(Popup, 3) X(First, 4) X(Over, 5) X(OverBase, 6)
GAME_ENUM(LayerID, int, FG_LAYER_IDS)

}  // namespace game

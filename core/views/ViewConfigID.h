#pragma once
// What a caller asks the views system to show: one row of the views table (ViewsMapper)
// per member, None 0 and 55 screens and widgets from 1 to 55.
#include "core/helpers/Enum.h"
#include "core/views/ViewsTable.h"

namespace game {

#define FG_VIEWCONFIGID_OF_VIEW_ROW(X, number, config, view, viewType, controller, layer) X(config, number)
#define FG_VIEW_CONFIG_IDS(X) X(None, 0) FG_VIEWS_TABLE(FG_VIEWCONFIGID_OF_VIEW_ROW, X)
GAME_ENUM(ViewConfigID, int, FG_VIEW_CONFIG_IDS)

}  // namespace game

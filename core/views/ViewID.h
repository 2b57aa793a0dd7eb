#pragma once
// The template a view is built from; in every row of the views table its number equals the
// row's ViewConfigID, the names differ where three configurations share one view type.
#include "core/helpers/Enum.h"
#include "core/views/ViewsTable.h"

namespace game {

#define FG_VIEWID_OF_VIEW_ROW(X, number, config, view, viewType, controller, layer) X(view, number)
#define FG_VIEW_IDS(X) X(None, 0) FG_VIEWS_TABLE(FG_VIEWID_OF_VIEW_ROW, X)
GAME_ENUM(ViewID, int, FG_VIEW_IDS)

}  // namespace game

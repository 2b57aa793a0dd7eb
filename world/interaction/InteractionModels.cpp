/*
 * Registers the two components that hold interaction distances, CursorModel and CollectItemModel.
 */
#include "engine/scene/ComponentRegistry.h"
#include "world/interaction/CollectItemModel.h"
#include "world/interaction/CursorModel.h"

REGISTER_COMPONENT(game::CursorModel)
REGISTER_COMPONENT(game::CollectItemModel)

/*
 * Registers the two header-only trade models as scene components.
 */
#include "engine/scene/ComponentRegistry.h"
#include "inventory/trade/AnimatedCoinsModel.h"
#include "inventory/trade/TradeModel.h"

REGISTER_COMPONENT(game::AnimatedCoinsModel)
REGISTER_COMPONENT(game::TradeModel)

/*
 * Makes the bubble's tutorial flag available as a scene component.
 */
#include "inventory/trade/SellFishViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::SellFishViewModel)

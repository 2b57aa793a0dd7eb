/*
 * Registers the booster button's screen state as a component.
 */
#include "inventory/boosters/BoostersViewModel.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(game::BoostersViewModel)

/*
 * Registers the flying-coins controller in the table under its ID.
 */
#include "inventory/counters/AnimatedCoinsController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::AnimatedCoinsController, game::AnimatedCoinsController)

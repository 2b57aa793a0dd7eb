/*
 * Enters the controller that re-announces a pending reward into the controller table.
 */
#include "inventory/rewards/RewardsController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::RewardsController, game::RewardsController)

/*
 * Enters the controller that shows the rods panel into the controller table.
 */
#include "inventory/rods/ActivateRodsController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateRodsController, game::ActivateRodsController)

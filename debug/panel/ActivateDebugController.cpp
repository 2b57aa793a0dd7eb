/*
 * Registers the controller that shows the cheat panel under its ID.
 */
#include "debug/panel/ActivateDebugController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateDebugController, game::ActivateDebugController)

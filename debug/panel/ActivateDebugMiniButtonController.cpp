/*
 * Registers the controller that shows the mini buttons under its ID.
 */
#include "debug/panel/ActivateDebugMiniButtonController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateDebugMiniButtonController, game::ActivateDebugMiniButtonController)

/*
 * Registers the controller for the unlock board's marker under its ID.
 */
#include "quests/tutorial/props/ActivateUnlockLocationTokenController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateUnlockLocationTokenController, game::ActivateUnlockLocationTokenController)

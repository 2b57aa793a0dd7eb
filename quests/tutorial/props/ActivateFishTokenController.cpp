/*
 * Registers the controller for the fishing spot's marker under its ID.
 */
#include "quests/tutorial/props/ActivateFishTokenController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateFishTokenController, game::ActivateFishTokenController)

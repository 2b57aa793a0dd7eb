/*
 * Registers the controller for the trader's marker under its ID.
 */
#include "quests/tutorial/props/ActivateTraderTokenController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateTraderTokenController, game::ActivateTraderTokenController)

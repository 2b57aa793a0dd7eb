/*
 * Registers the controller for the quest giver's marker under its ID.
 */
#include "quests/tutorial/props/ActivateQuesterTokenController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateQuesterTokenController, game::ActivateQuesterTokenController)

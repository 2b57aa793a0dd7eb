/*
 * Registers the reroll blocker with the controller table under its ID.
 */
#include "quests/tutorial/blockers/DeactivateRerollController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::DeactivateRerollController, game::DeactivateRerollController)

/*
 * Registers the controller that removes the trader under its ID.
 */
#include "quests/tutorial/blockers/DeactivateTraderController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::DeactivateTraderController, game::DeactivateTraderController)

/*
 * Registers the controller that shuts the unlock boards under its ID.
 */
#include "quests/tutorial/blockers/DeactivateUnlockTablesController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::DeactivateUnlockTablesController, game::DeactivateUnlockTablesController)

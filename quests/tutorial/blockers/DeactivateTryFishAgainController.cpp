/*
 * Registers the controller that rules out catch retries under its ID.
 */
#include "quests/tutorial/blockers/DeactivateTryFishAgainController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::DeactivateTryFishAgainController, game::DeactivateTryFishAgainController)

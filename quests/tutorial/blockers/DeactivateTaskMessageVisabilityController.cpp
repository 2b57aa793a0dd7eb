/*
 * Registers the controller that keeps the task panel hidden under its ID.
 */
#include "quests/tutorial/blockers/DeactivateTaskMessageVisabilityController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::DeactivateTaskMessageVisabilityController, game::DeactivateTaskMessageVisabilityController)

/*
 * Registers the controller that dims the rod upgrade button under its ID.
 */
#include "quests/tutorial/blockers/DeactivateRodUpgradeVisabilityController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::DeactivateRodUpgradeVisabilityController, game::DeactivateRodUpgradeVisabilityController)

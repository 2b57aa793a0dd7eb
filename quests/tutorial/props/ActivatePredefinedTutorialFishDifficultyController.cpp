/*
 * Registers the controller that makes every pull unwinnable under its ID.
 */
#include "quests/tutorial/props/ActivatePredefinedTutorialFishDifficultyController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivatePredefinedTutorialFishDifficultyController, game::ActivatePredefinedTutorialFishDifficultyController)

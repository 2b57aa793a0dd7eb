/*
 * Registers the settings window's enable controller under its controller ID.
 */
#include "quests/settings/ActivateSettingsViewController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateSettingsViewController, game::ActivateSettingsViewController)

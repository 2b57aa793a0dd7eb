/*
 * Registers the controller under its id; its behaviour is inline in the header.
 */
#include "services/settings/SettingsButtonController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::SettingsButtonController, game::SettingsButtonController)

/*
 * Registers the quests button's controller under its ControllerID, so it can be created by id.
 */
#include "quests/window/QuestsButtonController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::QuestsButtonController, game::QuestsButtonController)

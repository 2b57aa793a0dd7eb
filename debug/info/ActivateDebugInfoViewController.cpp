/*
 * Registers the info line's controller under its ControllerID.
 */
#include "debug/info/ActivateDebugInfoViewController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateDebugInfoViewController, game::ActivateDebugInfoViewController)

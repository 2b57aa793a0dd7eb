/*
 * Registers the controller that shows the tools panel under its ControllerID.
 */
#include "inventory/tools/ActivateToolsViewController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateToolsViewController, game::ActivateToolsViewController)

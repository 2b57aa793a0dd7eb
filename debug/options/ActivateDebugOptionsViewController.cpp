/*
 * Registers the options window's controller under its ControllerID.
 */
#include "debug/options/ActivateDebugOptionsViewController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivateDebugOptionsViewController, game::ActivateDebugOptionsViewController)

/*
 * Registers the pearl counter's controller in the table under its ID.
 */
#include "inventory/counters/ActivatePearlsController.h"

#include "core/controllers/ControllerTable.h"

REGISTER_CONTROLLER(game::ControllerID::ActivatePearlsController, game::ActivatePearlsController)

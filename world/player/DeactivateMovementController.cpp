/*
 * Registers the movement-blocking controller under its id in the controller table.
 */
#include "world/player/DeactivateMovementController.h"

#include "core/controllers/ControllerTable.h"

namespace game {
REGISTER_CONTROLLER(ControllerID::DeactivateMovementController, DeactivateMovementController)
}  // namespace game

/*
 * Registers the controller under its ControllerID; its behaviour is in the header.
 */
#include "world/islands/DeactivateMapBaitsController.h"

#include "core/controllers/ControllerTable.h"

namespace game {
REGISTER_CONTROLLER(ControllerID::DeactivateMapBaitsController, DeactivateMapBaitsController)
}  // namespace game

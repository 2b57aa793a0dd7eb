/*
 * Registers the controller under its own ID; its logic is inline.
 */
#include "services/adverts/DeactivateMonetizationController.h"

#include "core/controllers/ControllerTable.h"

namespace game {
REGISTER_CONTROLLER(ControllerID::DeactivateMonetizationController, DeactivateMonetizationController)
}  // namespace game

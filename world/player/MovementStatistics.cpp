/*
 * Registers the step count model as a component and its controller under the id
 * StepsStatisticController.
 */
#include "core/controllers/ControllerTable.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/player/FootstepPlayer.h"
#include "world/player/MovementStatisticController.h"

namespace game {
REGISTER_COMPONENT(MovementStatisticModel)
REGISTER_CONTROLLER(ControllerID::StepsStatisticController, MovementStatisticController)
}  // namespace game

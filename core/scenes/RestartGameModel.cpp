/*
 * Registers the component with RestartGame as its operation.
 */
#include "core/scenes/RestartGameModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(RestartGameModel, OPERATION(RestartGameModel, RestartGame))

}  // namespace game

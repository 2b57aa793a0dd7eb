/*
 * Registers the camera holder so that scenes can create it.
 */
#include "world/player/WorldCameraModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {
REGISTER_COMPONENT(WorldCameraModel)
}  // namespace game

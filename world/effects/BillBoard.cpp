/*
 * Copies the main camera's rotation, not a direction towards it; without a main camera the
 * rotation stays.
 */
#include "world/effects/BillBoard.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void BillBoard::LateUpdate() {
    if (const Camera* camera = Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace game

REGISTER_COMPONENT(game::BillBoard)

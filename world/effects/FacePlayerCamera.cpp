/*
 * Finds the main camera once in Start and aims at its current position each LateUpdate; a later
 * change of main camera is not followed.
 */
#include "world/effects/FacePlayerCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void FacePlayerCamera::Start() {
    Camera* main = Camera::Main();
    camera = Handle<Transform>(main ? &main->GetTransform() : nullptr);
}

void FacePlayerCamera::LateUpdate() {
    if (const Transform* target = camera.Get()) GetTransform().LookAt(target->Position());
}

}  // namespace game

REGISTER_COMPONENT(game::FacePlayerCamera)

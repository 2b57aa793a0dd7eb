/*
 * Repositions the glow from its renderer's will-render event, once per camera.
 */
#include "world/effects/CircleGlow.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void CircleGlow::OnEnable() {
    _subscriptions.Clear();
    Renderer* renderer = GetComponent<Renderer>();
    // The named renderer is only a fallback for an object without its own.
    if (!renderer) renderer = mRenderer.Get();
    if (renderer) _subscriptions.Add(renderer->OnWillRenderObject(), [this](Camera& camera) { FaceCamera(camera); });
}

void CircleGlow::FaceCamera(const Camera& camera) {
    Transform& transform = GetTransform();
    // Back to the parent's centre first, or the offset would add up with every draw.
    transform.SetLocalPosition({0, 0, 0});
    transform.LookAt(camera.GetTransform().Position());
    transform.SetPosition(transform.Position() - transform.Forward() * ParentOffset);
}

}  // namespace game

REGISTER_COMPONENT(game::CircleGlow)

/*
 * Casts a ray along the world camera's view on every update and publishes the outcome on the
 * player hub. A miss, a missing camera or a hit on an unwanted layer publishes null; otherwise one
 * reused record is filled and its address is handed over.
 */
#include "world/player/equipment/RaycastManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/player/PlayerEventHandler.h"
#include "world/player/equipment/InteractableObject.h"

namespace game {

void RaycastManager::Update() { CastViewRay(); }

void RaycastManager::CastViewRay() {
    PlayerEventHandler* hub = Player();
    if (!hub) return;
    Camera* camera = m_WorldCamera.Get();
    if (!camera) {
        hub->RaycastData.Set(nullptr);
        return;
    }
    const Transform& view = camera->GetTransform();
    _ray = Ray{view.Position(), view.Forward()};
    const bool hit = Physics::Raycast(_ray, _hitInfo, m_RayLength, m_LayerMask);
    GameObject* hitObject = hit ? _hitInfo.gameObject() : nullptr;
    // The ray stops at the first mask's objects, so one outside the hit-box mask hides what lies
    // behind it and reads as nothing.
    if (!hitObject || !m_HitBoxLayerMask.Contains(hitObject->Layer())) {
        hub->RaycastData.Set(nullptr);
        return;
    }
    InteractableObject* interactable = hitObject->GetComponent<InteractableObject>();
    // A disabled marker counts as none, but the object itself is still reported as hit.
    if (interactable && !interactable->IsActiveAndEnabled()) interactable = nullptr;
    _raycastData.GameObject.Reset(hitObject);
    _raycastData.InteractableObject.Reset(interactable);
    _raycastData.ObjectIsInteractable = interactable != nullptr;
    _raycastData.HitInfo = RaycastHitInfo{_hitInfo.point, _hitInfo.normal, _hitInfo.distance, Handle<Collider>(_hitInfo.collider)};
    _raycastData.CameraRay = _ray;
    // The address is the same on each hit, so the pointer alone does not show that the contents
    // changed. All fields must be filled before this call.
    hub->RaycastData.SetForce(&_raycastData);
}

REGISTER_COMPONENT(game::RaycastManager)

}  // namespace game

#pragma once
// What the view ray rests on this frame. Everything it names is a weak handle: an object
// destroyed while looked at reads as none, never as a dangling pointer.
#include "core/Game.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {
class Collider;
}

namespace game {

class InteractableObject;

// A physics hit whose collider is held weakly.
struct RaycastHitInfo {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Handle<engine::Collider> collider;
};

struct RaycastData {
    bool ObjectIsInteractable = false;
    Ray CameraRay;
    RaycastHitInfo HitInfo;
    Handle<engine::GameObject> GameObject;
    Handle<game::InteractableObject> InteractableObject;

    // The object hit, or null once it was destroyed.
    engine::GameObject* HitObject() const { return GameObject.Get(); }
};

}  // namespace game

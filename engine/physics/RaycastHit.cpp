/*
 * Resolves a query hit's collider to its object and attached rigid body, giving null when nothing
 * was hit.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject* RaycastHit::gameObject() const { return collider ? &collider->GetGameObject() : nullptr; }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

}  // namespace engine

/*
 * Ties a component's life to its presence in the collision world: enabling adds it, disabling or
 * destroying takes it out. A non-null _object means it is in the world, and the setters use that
 * to choose between updating the world now and leaving the value for the next Add.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletHeaders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    // Raises no exits: the derived part is already destroyed here, so listeners must not be handed
    // this collider.
    if (_object) PhysicsWorld::Current().Remove(*this, false);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this, true); }

void Collider::OnDestroy() {
    if (_object) PhysicsWorld::Current().Remove(*this, true);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    if (_object) PhysicsWorld::Current().Place(*this);
}

void Collider::ShapeChanged() {
    if (_object)
        PhysicsWorld::Current().Rebuild(*this);
    else if (IsActiveAndEnabled())
        PhysicsWorld::Current().Add(*this);  // data that could make no shape before may now
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::GetBounds(Vector3& min, Vector3& max) const {
    min = max = Vector3{0, 0, 0};
    if (!_object) return;
    btVector3 low, high;
    // Uses the pose Bullet was last given, so a transform moved since then counts only after a
    // sync.
    _object->getCollisionShape()->getAabb(_object->getWorldTransform(), low, high);
    min = bullet::FromBullet(low);
    max = bullet::FromBullet(high);
}

}  // namespace engine

REGISTER_COMPONENT_AS(engine::Collider, "Collider")

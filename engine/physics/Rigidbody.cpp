/*
 * Passes settings and forces from a component to the Bullet body held in _body. Enabling,
 * disabling, or a mass or kinematic change goes through Rebuild, which has the physics world
 * remake the collider's object; velocity and force calls act directly on the body. With no body,
 * reads give zero or false and writes do nothing.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/Engine.h"

#include "engine/physics/BulletHeaders.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// Does nothing without a running engine, or while the object's collider is missing or outside the
// world.
void Rigidbody::Rebuild() {
    if (!Engine::HasCurrent()) return;
    // The collider on this object becomes (or stops being) a body.
    if (auto* collider = GetComponent<Collider>(); collider && collider->InWorld())
        PhysicsWorld::Current().Rebuild(*collider);
}

void Rigidbody::OnEnable() { Rebuild(); }
void Rigidbody::OnDisable() { Rebuild(); }

void Rigidbody::SetMass(float mass) {
    _mass = mass;
    Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    Rebuild();
}

Vector3 Rigidbody::Velocity() const { return _body ? bullet::FromBullet(_body->getLinearVelocity()) : Vector3{0, 0, 0}; }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // One NaN or infinity would spread through the simulation into the pose, so such input is
    // dropped.
    if (!_body || !Finite(velocity)) return;
    _body->setLinearVelocity(bullet::ToBullet(velocity));
    // Bullet doesn't simulate a sleeping body, so without waking it the new velocity would have no
    // effect.
    _body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return _body ? bullet::FromBullet(_body->getAngularVelocity()) : Vector3{0, 0, 0};
}

void Rigidbody::AddForce(const Vector3& force) {
    if (!_body || _isKinematic || !Finite(force)) return;
    _body->applyCentralForce(bullet::ToBullet(force));
    _body->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position) {
    if (!_body || _isKinematic || !Finite(force) || !Finite(position)) return;
    // Bullet wants the point relative to the centre of mass: 10 N along z applied 2 m along x
    // gives a 20 N·m turn about y.
    const btVector3 offset = bullet::ToBullet(position) - _body->getCenterOfMassPosition();
    _body->applyForce(bullet::ToBullet(force), offset);
    _body->activate(true);
}

bool Rigidbody::IsSleeping() const { return _body && !_body->isActive(); }

}  // namespace engine

REGISTER_COMPONENT_AS(engine::Rigidbody, "Rigidbody")

#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

class btRigidBody;

namespace engine {

class Collider;

// A loose object moved by the physics step: it takes the collider on its own
// object as its shape, falls, tumbles and is pushed, and writes its pose back to
// the transform after each step. A kinematic body is moved by its transform.
class Rigidbody : public Behaviour {
public:
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;
    // A force in newtons for the next step, at the centre of mass or at a world point.
    void AddForce(const Vector3& force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position);
    // Whether the step has it resting (no longer simulated until touched).
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    FIELDS(Rigidbody, _mass, _drag, _angularDrag, _useGravity, _isKinematic)

private:
    friend class PhysicsWorld;
    void Rebuild();
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    btRigidBody* _body = nullptr;  // the collider's object while in the world
};

}  // namespace engine

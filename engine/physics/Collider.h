#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A shape of the collision world, placed by its object's transform. It joins the
// world while it is enabled on an active object. A trigger stops nothing: it only
// reports what enters and leaves it (OnTriggerEnter and OnTriggerExit of the
// behaviours on both objects). The object's layer decides which queries see it.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The shape's centre in the object's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center);

    // The rigid body on the same object, if any.
    Rigidbody* AttachedRigidbody() const;
    // Whether the collider is in the collision world now.
    bool InWorld() const { return _object != nullptr; }
    // The shape's world bounds (zero while out of the world).
    void GetBounds(Vector3& min, Vector3& max) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    FIELDS(Collider, _isTrigger, _center)

protected:
    // The Bullet shape for the object's world scale; null when the data cannot make one.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // The shape or its size changed: rebuild it in the world.
    void ShapeChanged();
    // A capsule that walks stays upright whatever its object's rotation and scale.
    virtual bool KeepsUpright() const { return false; }

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    bool _isTrigger = false;
    Vector3 _center{0, 0, 0};

    // Owned by the world while the collider is in it.
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object;
    Vector3 _shapeScale{1, 1, 1};
    std::uint64_t _syncedStamp = 0;
    int _syncedLayer = 0;
    int _worldIndex = -1;  // place in the world's list of colliders
    int _moverIndex = -1;  // place in the world's list of colliders that move by themselves
};

}  // namespace engine

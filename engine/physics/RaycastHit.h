#pragma once
#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a query hit: where, the surface normal there and how far along the ray.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;

    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
};

// Whether a query sees trigger colliders: the world's default, never or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine

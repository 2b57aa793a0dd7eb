#pragma once
#include "engine/math/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;
class Collider;

// The collision world's queries, the same headless and in the window.
class Physics {
public:
    // Layer 2 ("Ignore Raycast") is left out of the default mask.
    static constexpr LayerMask DefaultRaycastLayers{~(1u << 2)};
    static constexpr float Infinity = 1e30f;

    // The nearest hit along a ray within maxDistance; direction need not be unit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        LayerMask layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The ray through a screen point (pixels from the bottom-left) of a camera.
    static bool ScreenRaycast(const Camera& camera, const Vector2& screenPoint, RaycastHit& hit,
                              float maxDistance = Infinity, LayerMask layerMask = DefaultRaycastLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching a sphere, written into the caller's buffer; returns how many (at most capacity).
    static int OverlapSphere(const Vector3& center, float radius, Collider** results, int capacity,
                             LayerMask layerMask = LayerMask::All(),
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries see triggers when they ask for the default.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Brings every collider to its transform now (queries otherwise sync lazily).
    static void SyncTransforms();
};

}  // namespace engine

/*
 * Static front to the current engine's PhysicsWorld; it keeps no state and looks the world up on
 * each call. The ray overloads narrow step by step, from screen point to Ray to origin and
 * direction, so the input checks and transform sync of PhysicsWorld::Raycast hold for all three.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    // The argument order changes here: hit comes before maxDistance in this class and after it in
    // PhysicsWorld.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::ScreenRaycast(const Camera& camera, const Vector2& screenPoint, RaycastHit& hit, float maxDistance,
                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    // maxDistance counts along the ray from its own origin, not as depth along the camera's view
    // axis.
    return Raycast(camera.ScreenPointToRay(screenPoint), hit, maxDistance, layerMask, triggers);
}

int Physics::OverlapSphere(const Vector3& center, float radius, Collider** results, int capacity, LayerMask layerMask,
                           QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(center, radius, results, capacity, layerMask, triggers);
}

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().QueriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }
void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine

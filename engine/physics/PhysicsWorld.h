#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btSphereShape;

namespace engine {

class Collider;

// The run's collision world on Bullet. Colliders join it while enabled; each
// fixed step it brings moved colliders to their transforms, steps the rigid
// bodies, writes their poses back and raises trigger enter and exit for the
// pairs that began or ended touching (a pair needs something that moves: a
// rigid body or a character controller). A collider that is disabled or
// destroyed while inside a trigger raises the exit at once.
class PhysicsWorld : public EngineSystem {
public:
    // Broad-phase groups: static colliders only pair with bodies; triggers and
    // walking capsules never pair there (trigger overlaps are queried instead).
    enum Group : int { StaticGroup = 1, BodyGroup = 2, TriggerGroup = 4, CharacterGroup = 8 };

    // Contact manifolds and pair algorithms kept ready; more come from the heap.
    static constexpr int kContactPoolSize = 256;

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Current();

    void FixedUpdate() override;

    // Moves every collider whose transform changed since it was last placed.
    void SyncTransforms();
    // The same only when some transform changed since the last sync (cheap to call per query).
    void SyncIfMoved();
    // Copies each collider's layer to its collision object where a layer changed since.
    void SyncLayers();

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                 LayerMask mask, QueryTriggerInteraction triggers);
    int OverlapSphere(const Vector3& center, float radius, Collider** results, int capacity, LayerMask mask,
                      QueryTriggerInteraction triggers);

    Vector3 Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    bool HitsTriggers(QueryTriggerInteraction triggers) const {
        return triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    }

    btDiscreteDynamicsWorld& Bullet() { return *_world; }
    std::size_t ColliderCount() const { return _colliders.size(); }
    std::size_t TriggerPairCount() const { return _pairs.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    struct Pair {
        Collider* a;
        Collider* b;
        auto operator<=>(const Pair&) const = default;
    };
    struct PendingContact {
        Handle<Collider> a;
        Handle<Collider> b;
    };

    void Add(Collider& collider);
    // Takes the collider out; raiseExits tells its trigger partners it left.
    void Remove(Collider& collider, bool raiseExits);
    void Rebuild(Collider& collider);
    void Place(Collider& collider);
    void StepBodies(float seconds);
    void UpdateTriggers();
    enum class Contact { Enter, Stay, Exit };
    void Raise(const std::vector<PendingContact>& contacts, Contact kind);

    std::unique_ptr<btCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btSphereShape> _querySphere;
    std::unique_ptr<btCollisionObject> _queryObject;

    std::vector<Collider*> _colliders;
    std::vector<Collider*> _movers;  // bodies and walking capsules
    std::size_t _bodyCount = 0;
    std::vector<Pair> _pairs;  // sorted
    std::vector<Pair> _scratchPairs;
    std::uint64_t _syncedChange = ~0ull;
    std::uint64_t _syncedLayers = ~0ull;  // GameObject::LayerChangeStamp() when the colliders last took their layers
    Vector3 _gravity{0, -9.81f, 0};
    bool _queriesHitTriggers = true;
};

}  // namespace engine

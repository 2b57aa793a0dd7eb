/*
 * Mirrors the engine's colliders into a Bullet world, steps the rigid bodies and answers ray and
 * sphere queries. Before a step or a query, change stamps show which colliders moved and Place
 * copies their poses in; after a step StepBodies writes the poses of active dynamic bodies back.
 * _colliders lists what is in the world and _movers the rigid bodies and characters among it,
 * which UpdateTriggers tests to compare the touching pairs with the sorted _pairs of the last
 * step. Trigger callbacks run after these lists are updated, because they may add or remove
 * colliders.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/physics/BulletHeaders.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

using bullet::FromBullet;
using bullet::ToBullet;

// A ray asked for with Physics::Infinity (1e30) is cut to this length, since squaring 1e30
// overflows a float. Nothing farther away is hit, however large maxDistance is.
constexpr float MaxRayLength = 100000.0f;

Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A collision object carries its collider's layer and trigger flag (Tag), so that filtering the
// broad phase's candidates reads only the object Bullet reads anyway, not the collider and its
// game object: one cache miss fewer per candidate.
void Tag(btCollisionObject& object, const Collider& collider) {
    // These are copies and go stale: SyncLayers refreshes the layer, and a changed trigger flag
    // comes through a rebuild.
    object.setUserIndex(collider.GetGameObject().Layer());
    object.setUserIndex2(collider.IsTrigger() ? 1 : 0);
}
bool IsTriggerObject(const btCollisionObject* object) { return object->getUserIndex2() != 0; }

// Does the query see this object: a collider's, its layer in the mask, and triggers only when asked.
bool Visible(const btCollisionObject* object, LayerMask mask, bool hitTriggers) {
    if (!object || !object->getUserPointer()) return false;
    if (IsTriggerObject(object) && !hitTriggers) return false;
    return mask.Contains(object->getUserIndex());
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, LayerMask mask, bool hitTriggers)
        : ClosestRayResultCallback(from, to), mask(mask), hitTriggers(hitTriggers) {}
    // Replaces Bullet's own group and mask test. Triggers join the world with mask 0, so the
    // default test would hide them even from queries that ask for them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Visible(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, hitTriggers);
    }
    // Returning the closest fraction so far, rather than 0, leaves the ray's range as it was, so
    // colliders behind a skipped one can still be hit.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A ray that starts inside a collider does not hit that collider (the walker's own capsule).
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    LayerMask mask;
    bool hitTriggers;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject* self, LayerMask mask, bool hitTriggers, Collider** results, int capacity)
        : self(self), mask(mask), hitTriggers(hitTriggers), results(results), capacity(capacity) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self && Visible(object, mask, hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A contact point may carry a positive distance, which is a gap; up to 0.0001 still counts
        // as touching.
        if (point.getDistance() > 1e-4f) return 0;
        const btCollisionObject* other = a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = ColliderOf(other);
        // Once the buffer is full further colliders are dropped. Which ones were kept depends on
        // the order Bullet reports them, not on distance.
        if (!collider || count >= capacity) return 0;
        // One collider can report several contact points, so the results so far are searched to
        // list it once.
        for (int i = 0; i < count; ++i)
            if (results[i] == collider) return 0;
        results[count++] = collider;
        return 0;
    }
    const btCollisionObject* self;
    LayerMask mask;
    bool hitTriggers;
    Collider** results;
    int capacity;
    int count = 0;
};

// Collects the trigger partners of one mover.
struct TriggerCallback : btCollisionWorld::ContactResultCallback {
    TriggerCallback(Collider* mover, std::vector<std::pair<Collider*, Collider*>>& out)
        : mover(mover), moverIsTrigger(mover->IsTrigger()), out(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* other = ColliderOf(object);
        // At least one side must be a trigger: a trigger mover accepts any other collider, a solid
        // mover accepts only triggers.
        return other && other != mover && (moverIsTrigger || IsTriggerObject(object));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > 0) return 0;
        Collider* first = ColliderOf(a->getCollisionObject());
        Collider* second = ColliderOf(b->getCollisionObject());
        Collider* other = first == mover ? second : first;
        if (!other || other == mover) return 0;
        // Ordered by address, so that two movers touching each other yield the same pair from both
        // tests and UpdateTriggers can drop the duplicate.
        out.emplace_back(std::min(mover, other), std::max(mover, other));
        return 0;
    }
    Collider* mover;
    bool moverIsTrigger;
    std::vector<std::pair<Collider*, Collider*>>& out;
};

// Runs a call on the object's active, enabled behaviours, at most 16 of them in component order. A
// std::exception from one listener is logged and the rest are still called.
template <class F>
void ForEachListener(GameObject& object, F&& call) {
    // Copied first: a hook may add or remove components.
    Behaviour* listeners[16];
    int count = 0;
    for (const auto& component : object.Components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            if (behaviour->IsActiveAndEnabled() && count < 16) listeners[count++] = behaviour;
    for (int i = 0; i < count; ++i) {
        Handle<Behaviour> alive(listeners[i]);
        if (!alive) continue;
        try {
            call(*listeners[i]);
        } catch (const std::exception& error) {
            Log::Error("Exception in a physics callback of " + object.Path() + ": " + error.what());
        }
    }
}

// Takes the length of each basis column, which removes the rotation and also the sign: a scale of
// (-2, 1, 1) comes out as (2, 1, 1).
Vector3 LossyScale(const Matrix4& m) {
    return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    // Bullet's default pools hold 4,096 contact manifolds and as many pair algorithms, made
    // (and touched) up front: about 4 MB for an island that keeps a few dozen pairs. Pairs past
    // the pools come from the heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    _configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // The world keeps raw pointers to these four parts and owns none of them, so they must outlive
    // it.
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    _world->setGravity(ToBullet(_gravity));
    _world->setForceUpdateAllAabbs(false);  // static shapes keep their bounds until moved
    // One sphere and one object serve every OverlapSphere call, which sets their radius and pose
    // anew. They are not added to the world, so other queries do not meet them.
    _querySphere = std::make_unique<btSphereShape>(1.0f);
    _queryObject = std::make_unique<btCollisionObject>();
    _queryObject->setCollisionShape(_querySphere.get());

    // A press that no canvas element takes goes to the world object under it, seen by the world camera.
    Engine::Current().GetSystem<EventSystem>().SetWorldRaycaster([this](const Vector2& screen) {
        WorldPointerHit result;
        // With no main camera the result stays empty and no world object receives the press.
        Camera* camera = Camera::Main();
        if (!camera) return result;
        RaycastHit hit;
        const Ray ray = camera->ScreenPointToRay(screen);
        // The culling mask and far plane bound the ray, and triggers are ignored so that a trigger
        // volume does not take the press from a solid object behind it.
        if (Raycast(ray.origin, ray.direction, camera->FarClipPlane(), hit, LayerMask{static_cast<std::uint32_t>(camera->CullingMask())},
                    QueryTriggerInteraction::Ignore)) {
            result.object = hit.gameObject();
            result.camera = camera;
        }
        return result;
    });
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders normally leave with their objects first; whatever remains is let go here.
    for (Collider* collider : _colliders) {
        // The object leaves the world before it is freed, and the shape goes last because the
        // object points to it. With _object null, the collider's destructor later makes no call
        // into this world.
        _world->removeCollisionObject(collider->_object.get());
        if (auto* body = collider->AttachedRigidbody()) body->_body = nullptr;
        collider->_object.reset();
        collider->_shape.reset();
        collider->_worldIndex = collider->_moverIndex = -1;
    }
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().GetSystem<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    _world->setGravity(ToBullet(gravity));
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._object) return;
    const Transform& transform = collider.GetTransform();
    const Matrix4 matrix = transform.LocalToWorldMatrix();
    // Must match what Place compares against; an upright collider takes unit scale because Place
    // skips the scale check for it.
    const Vector3 scale = collider.KeepsUpright() ? Vector3{1, 1, 1} : LossyScale(matrix);
    collider._shape = collider.CreateShape(scale);
    // Without a shape the collider stays out of the world; ShapeChanged calls Add again when its
    // data changes.
    if (!collider._shape) return;
    collider._shapeScale = scale;

    Rigidbody* rigidbody = collider.AttachedRigidbody();
    // A disabled rigid body counts as none, so its collider joins as a plain collision object.
    if (rigidbody && !rigidbody->IsActiveAndEnabled()) rigidbody = nullptr;
    // Bullet pairs two objects only when each one's mask holds the other's group. Characters and
    // static shapes therefore form no pair, and triggers with mask 0 pair with nothing:
    // UpdateTriggers finds their contacts by its own tests.
    int group = collider.IsTrigger() ? TriggerGroup : StaticGroup;
    int mask = collider.IsTrigger() ? 0 : BodyGroup;
    if (rigidbody) {
        // Bullet treats mass 0 as immovable. Kinematic bodies need that, while a dynamic body gets
        // at least 0.0001 so that a zero mass in data does not freeze it.
        const float mass = rigidbody->IsKinematic() ? 0.0f : std::max(rigidbody->Mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) collider._shape->calculateLocalInertia(mass, inertia);
        // No motion state is given: Place writes poses straight into the body and StepBodies reads
        // them back.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, collider._shape.get(), inertia);
        info.m_linearDamping = std::clamp(rigidbody->_drag, 0.0f, 1.0f);
        info.m_angularDamping = std::clamp(rigidbody->_angularDrag, 0.0f, 1.0f);
        auto body = std::make_unique<btRigidBody>(info);
        if (rigidbody->IsKinematic()) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet would otherwise put the body to sleep when it rests, though it is moved from
            // outside and must keep affecting the bodies it touches.
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        collider._object = std::move(body);
        // A borrowed pointer: the collider owns the body, so Remove and the world's destructor
        // clear this before freeing it.
        rigidbody->_body = static_cast<btRigidBody*>(collider._object.get());
        if (!collider.IsTrigger()) {
            group = BodyGroup;
            mask = StaticGroup | BodyGroup | CharacterGroup;
        }
    } else {
        collider._object = std::make_unique<btCollisionObject>();
        collider._object->setCollisionShape(collider._shape.get());
        if (dynamic_cast<CharacterController*>(&collider)) {
            collider._object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
            collider._object->setActivationState(DISABLE_DEACTIVATION);
            group = CharacterGroup;
            mask = BodyGroup;
        }
    }
    btCollisionObject& object = *collider._object;
    object.setUserPointer(&collider);
    Tag(object, collider);
    if (collider.IsTrigger())
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (!rigidbody && !collider.IsTrigger() && group == StaticGroup)
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);

    collider._worldIndex = static_cast<int>(_colliders.size());
    _colliders.push_back(&collider);
    if (rigidbody || group == CharacterGroup) {
        collider._moverIndex = static_cast<int>(_movers.size());
        _movers.push_back(&collider);
    }
    if (rigidbody) {
        ++_bodyCount;
        auto* body = static_cast<btRigidBody*>(&object);
        // Placed before it joins, so its first bounds are computed at the right pose. Place finds
        // no broadphase handle yet and skips the bounds update.
        Place(collider);
        _world->addRigidBody(body, group, mask);
        // Must follow addRigidBody, which gives the body the world's gravity. The flag also keeps
        // a later SetGravity from giving it back.
        if (!rigidbody->UseGravity()) {
            body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body->setGravity(btVector3(0, 0, 0));
        }
    } else {
        Place(collider);
        _world->addCollisionObject(&object, group, mask);
    }
}

void PhysicsWorld::Remove(Collider& collider, bool raiseExits) {
    if (!collider._object) return;
    _world->removeCollisionObject(collider._object.get());
    if (auto* rigidbody = collider.AttachedRigidbody(); rigidbody && rigidbody->_body == collider._object.get()) {
        rigidbody->_body = nullptr;
        --_bodyCount;
    }
    // Removes in constant time by moving the last entry into the gap, so list order is not kept:
    // taking A from [A, B, C] leaves [C, B], with C's index now 0. The index is set to -1 last,
    // which also covers a collider that is itself the last entry.
    auto unlist = [](std::vector<Collider*>& list, int& index, auto member) {
        if (index < 0) return;
        Collider* last = list.back();
        list[static_cast<std::size_t>(index)] = last;
        last->*member = index;
        list.pop_back();
        index = -1;
    };
    unlist(_colliders, collider._worldIndex, &Collider::_worldIndex);
    unlist(_movers, collider._moverIndex, &Collider::_moverIndex);
    collider._object.reset();
    collider._shape.reset();

    // Collected before the pairs are erased and raised after the collider is fully out, so
    // listeners see a consistent world. erase_if keeps the order, and _pairs must stay sorted for
    // the binary search in Raise.
    std::vector<PendingContact> exits;
    auto touches = [&](const Pair& pair) { return pair.a == &collider || pair.b == &collider; };
    for (const Pair& pair : _pairs)
        if (touches(pair)) exits.push_back({pair.a, pair.b});
    std::erase_if(_pairs, touches);
    if (raiseExits) Raise(exits, Contact::Exit);
}

void PhysicsWorld::Rebuild(Collider& collider) {
    if (!collider._object) return;
    // The pairs stay: the same collider goes on touching what it touched.
    std::vector<Pair> kept = _pairs;
    // Raises no exits, or a mere change of size would announce that the collider left what it
    // still touches.
    Remove(collider, false);
    Add(collider);
    // The pairs are restored only when the collider came back, so that _pairs does not name one
    // that is out of the world.
    if (collider._object) {
        _pairs = std::move(kept);
    }
}

// Copies the transform's pose into the Bullet object, which must exist. A changed scale goes
// through Rebuild instead, and that calls Place again through Add with the new scale recorded.
void PhysicsWorld::Place(Collider& collider) {
    btCollisionObject& object = *collider._object;
    const Transform& transform = collider.GetTransform();
    btTransform pose;
    if (collider.KeepsUpright()) {
        pose.setIdentity();
        pose.setOrigin(ToBullet(transform.Position() + collider.Center()));
    } else {
        const Matrix4 matrix = transform.LocalToWorldMatrix();
        const Vector3 scale = LossyScale(matrix);
        if (glm::any(glm::greaterThan(glm::abs(scale - collider._shapeScale), Vector3(1e-5f)))) {
            // A new size needs a new shape; the rebuild places it.
            Rebuild(collider);
            return;
        }
        const Vector3 origin = Vector3(matrix * Vector4(collider.Center(), 1.0f));
        // A NaN or infinite position leaves the object at its last pose. The stamp is not updated
        // either, so the next full sync tries again.
        if (!Finite(origin)) return;
        pose.setOrigin(ToBullet(origin));
        pose.setRotation(ToBullet(transform.Rotation()));
    }
    object.setWorldTransform(pose);
    if (auto* body = btRigidBody::upcast(&object)) {
        body->setInterpolationWorldTransform(pose);
        // A sleeping body would stay where it was put, even in mid-air, so a move from outside
        // wakes it.
        if (!body->isStaticOrKinematicObject()) body->activate(true);
    }
    // The world does not refresh the bounds of resting static shapes by itself, so without this
    // queries would look for the shape at its old place.
    if (object.getBroadphaseHandle()) _world->updateSingleAabb(&object);
    collider._syncedStamp = transform.ChainChangeStamp();
}

void PhysicsWorld::SyncTransforms() {
    SyncLayers();
    // Noted before the walk, so that a transform changed during it still triggers another sync
    // later.
    _syncedChange = Transform::LastChangeStamp();
    for (std::size_t i = 0; i < _colliders.size();) {
        Collider* collider = _colliders[i];
        if (collider->GetTransform().ChainChangeStamp() != collider->_syncedStamp) Place(*collider);
        // A rebuilt collider moves to the end of the list; what took its place is visited next.
        if (i < _colliders.size() && _colliders[i] == collider) ++i;
    }
}

void PhysicsWorld::SyncIfMoved() {
    SyncLayers();
    // When no transform has changed, a query costs one stamp comparison here instead of a walk
    // over the colliders.
    if (_syncedChange != Transform::LastChangeStamp()) SyncTransforms();
}

// A layer change moves no transform, so it has a stamp of its own. Rewriting the tags is enough,
// because Bullet's groups do not depend on the layer.
void PhysicsWorld::SyncLayers() {
    if (_syncedLayers == GameObject::LayerChangeStamp()) return;
    _syncedLayers = GameObject::LayerChangeStamp();
    for (Collider* collider : _colliders) collider->_object->setUserIndex(collider->GetGameObject().Layer());
}

void PhysicsWorld::FixedUpdate() {
    // Nothing moved since the last step or query: every collider is still where Bullet has it.
    SyncIfMoved();
    // Without bodies there is nothing to simulate, but triggers are still tested because
    // characters move too.
    if (_bodyCount > 0) StepBodies(Engine::Current().GetTime().fixedDeltaTime);
    UpdateTriggers();
}

void PhysicsWorld::StepBodies(float seconds) {
    // One step of exactly the fixed duration: the engine's accumulator already keeps time.
    _world->stepSimulation(seconds, 0, seconds);
    for (Collider* collider : _movers) {
        auto* body = btRigidBody::upcast(collider->_object.get());
        // Kinematic bodies follow their transforms, and sleeping ones have not moved, so neither
        // is written back.
        if (!body || body->isStaticOrKinematicObject() || !body->isActive()) continue;
        const btTransform& pose = body->getWorldTransform();
        Transform& transform = collider->GetTransform();
        const Quaternion rotation = bullet::FromBullet(pose.getRotation());
        const Vector3 scale = collider->_shapeScale;
        // Undoes the centre offset that Place added: with centre (0, 1, 0), scale 2, no rotation
        // and the body at y = 5, the object goes to y = 3.
        const Vector3 origin = FromBullet(pose.getOrigin()) - rotation * (collider->Center() * scale);
        if (!Finite(origin)) continue;
        transform.SetPositionAndRotation(origin, rotation);
        // Without this stamp the next sync would take the body's own motion for a move from
        // outside, and Place would wake it.
        collider->_syncedStamp = transform.ChainChangeStamp();
    }
    _syncedChange = Transform::LastChangeStamp();
}

void PhysicsWorld::UpdateTriggers() {
    std::vector<std::pair<Collider*, Collider*>> found;
    // Only movers are tested, so two colliders that are neither rigid bodies nor characters raise
    // no trigger events between them. Pairs are just collected here; no behaviour runs during the
    // loop.
    for (std::size_t i = 0; i < _movers.size(); ++i) {
        Collider* mover = _movers[i];
        TriggerCallback callback(mover, found);
        _world->contactTest(mover->_object.get(), callback);
    }
    _scratchPairs.clear();
    for (const auto& [a, b] : found) _scratchPairs.push_back({a, b});
    std::sort(_scratchPairs.begin(), _scratchPairs.end());
    _scratchPairs.erase(std::unique(_scratchPairs.begin(), _scratchPairs.end()), _scratchPairs.end());

    std::vector<PendingContact> enters, stays, exits;
    std::size_t i = 0, j = 0;
    // Merges two sorted lists: with old pairs [P, Q] and new pairs [Q, R], P exits, Q stays and R
    // enters.
    while (i < _pairs.size() || j < _scratchPairs.size()) {
        if (j == _scratchPairs.size() || (i < _pairs.size() && _pairs[i] < _scratchPairs[j])) {
            exits.push_back({_pairs[i].a, _pairs[i].b});
            ++i;
        } else if (i == _pairs.size() || _scratchPairs[j] < _pairs[i]) {
            enters.push_back({_scratchPairs[j].a, _scratchPairs[j].b});
            ++j;
        } else {
            stays.push_back({_pairs[i].a, _pairs[i].b});
            ++i;
            ++j;
        }
    }
    // Swapped before any callback, because Raise checks against _pairs and a callback that removes
    // a collider edits it.
    _pairs.swap(_scratchPairs);
    if (!exits.empty()) Raise(exits, Contact::Exit);
    if (!stays.empty()) Raise(stays, Contact::Stay);
    if (!enters.empty()) Raise(enters, Contact::Enter);
}

void PhysicsWorld::Raise(const std::vector<PendingContact>& contacts, Contact kind) {
    for (const PendingContact& contact : contacts) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = side == 0 ? contact.a.Get() : contact.b.Get();
            Collider* other = side == 0 ? contact.b.Get() : contact.a.Get();
            // A handle is empty when an earlier callback destroyed its collider; then neither side
            // is called.
            if (!self || !other) continue;
            if (kind == Contact::Exit) {
                ForEachListener(self->GetGameObject(), [&](Behaviour& behaviour) { behaviour.OnTriggerExit(*other); });
                continue;
            }
            // A pair that ended inside an earlier callback of this step no longer enters or stays.
            const Pair pair{std::min(self, other), std::max(self, other)};
            // Leaves the pair entirely, so when the first side's callback ends the contact the
            // second side gets no enter or stay. Exits skip this check because their pairs have
            // already left _pairs.
            if (!std::binary_search(_pairs.begin(), _pairs.end(), pair)) break;
            if (kind == Contact::Enter)
                ForEachListener(self->GetGameObject(), [&](Behaviour& behaviour) { behaviour.OnTriggerEnter(*other); });
            else
                ForEachListener(self->GetGameObject(), [&](Behaviour& behaviour) { behaviour.OnTriggerStay(*other); });
        }
    }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           LayerMask mask, QueryTriggerInteraction triggers) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN fails them too. On this return, as on a miss, hit
    // keeps what the caller passed in.
    if (!(length > 1e-12f) || !Finite(origin) || !(maxDistance > 0)) return false;
    SyncIfMoved();
    // Normalised so that distances are world units: direction (0, 0, 5) with maxDistance 10
    // reaches 10 units, not 50.
    const Vector3 unit = direction / length;
    const float distance = std::min(maxDistance, MaxRayLength);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * distance);
    RayCallback callback(from, to, mask, HitsTriggers(triggers));
    _world->rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = FromBullet(callback.m_hitNormalWorld.normalized());
    // The fraction is relative to the shortened ray, so it is scaled by distance and not by
    // maxDistance: 0.25 of a 100-unit ray is 25.
    hit.distance = callback.m_closestHitFraction * distance;
    hit.collider = ColliderOf(callback.m_collisionObject);
    return hit.collider != nullptr;
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, Collider** results, int capacity,
                                LayerMask mask, QueryTriggerInteraction triggers) {
    if (!results || capacity <= 0 || !(radius > 0) || !Finite(center)) return 0;
    SyncIfMoved();
    // Changes the shared query sphere, so two calls must not overlap in time.
    _querySphere->setUnscaledRadius(radius);
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(ToBullet(center));
    _queryObject->setWorldTransform(pose);
    OverlapCallback callback(_queryObject.get(), mask, HitsTriggers(triggers), results, capacity);
    _world->contactTest(_queryObject.get(), callback);
    return callback.count;
}

}  // namespace engine

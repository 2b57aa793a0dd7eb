/*
 * Moves a capsule through the Bullet world by sweeping it, without forces. Move first syncs the
 * world and steps out of overlaps where needed, then Passes runs an up, a side and a down sweep,
 * and Place writes the end position to both the transform and the collision object. Cast is the
 * single sweep they build on, and Slide repeats it along the surfaces met. Flags and hits gather
 * during the passes; listeners hear the hits only after the capsule is in its final place.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/app/Log.h"
#include "engine/physics/BulletHeaders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using bullet::FromBullet;
using bullet::ToBullet;

// Bounds the work in tight corners, where each slide can run into the next wall; motion left after
// the last round is dropped.
constexpr int SlideIterations = 4;
constexpr int RecoverIterations = 4;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// The nearest solid surface the capsule would meet, ignoring faces it moves away from.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    // The two ends must differ, since a zero vector cannot be normalized; Cast returns early for
    // such short moves.
    SweepCallback(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(self), direction((to - from).normalized()) {}
    // Skips the capsule itself, triggers, and objects that carry no collider.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* collider = ColliderOf(object);
        return object != self && collider && !collider->IsTrigger();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The normal may come in the object's own space and must be turned into world space before
        // it is compared with the sweep direction.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Returning the closest fraction so far leaves the search as it was, so a capsule resting
        // against a wall can still leave it or glide along it.
        if (normal.dot(direction) > -1e-3f) return m_closestHitFraction;  // moving away or along
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    const btCollisionObject* self;
    btVector3 direction;
};

// How far the capsule overlaps solid colliders, summed into one push.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    explicit PenetrationCallback(const btCollisionObject* self) : self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* collider = ColliderOf(object);
        return object != self && collider && !collider->IsTrigger();
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance. Contacts no deeper than 1e-4 do not
        // count, so mere touching causes no push.
        const float depth = -point.getDistance();
        if (depth <= 1e-4f) return 0;
        // The normal on B points from B toward A.
        const btVector3 normal = a->getCollisionObject() == self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        push += normal * depth;
        ++count;
        return 0;
    }
    const btCollisionObject* self;
    btVector3 push{0, 0, 0};
    int count = 0;
};

}  // namespace

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

void CharacterController::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

// Forgetting the placement makes the next Move treat the position as set from outside and check it
// for overlaps.
void CharacterController::OnEnable() {
    _placed = false;
    _flags = CollisionNone;
    _velocity = Vector3{0, 0, 0};
    Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(const Vector3&) const {
    if (!std::isfinite(_radius) || !(_radius > 0) || !std::isfinite(_height)) return nullptr;
    // Bullet's capsule height covers only the part between the cap centres: height 2 and radius
    // 0.5 give 1. A height below twice the radius leaves a sphere.
    return std::make_unique<btCapsuleShape>(_radius, std::max(0.0f, _height - 2 * _radius));
}

// Expects a unit normal, whose y is the cosine of the slope. With a limit of 45 degrees the bound
// is about 0.707, so a y of 0.8 can be walked on and 0.6 cannot.
bool CharacterController::Walkable(const Vector3& normal) const {
    return normal.y >= std::cos(_slopeLimit * Math::Deg2Rad) - 1e-4f;
}

// Sweeps the unrotated capsule's centre from one point to another. Bullet answers with a fraction
// of the way, so 0.25 of a move of 2 becomes a distance of 0.5. A move too short to have a
// direction counts as no hit.
CharacterController::Sweep CharacterController::Cast(const Vector3& from, const Vector3& delta) const {
    Sweep sweep;
    const float length = glm::length(delta);
    if (!(length > 1e-7f)) return sweep;
    btTransform start, end;
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(ToBullet(from));
    end.setOrigin(ToBullet(from + delta));
    SweepCallback callback(_object.get(), start.getOrigin(), end.getOrigin());
    PhysicsWorld::Current().Bullet().convexSweepTest(static_cast<const btConvexShape*>(_shape.get()), start, end,
                                                     callback);
    if (!callback.hasHit()) return sweep;
    sweep.hit = true;
    sweep.distance = callback.m_closestHitFraction * length;
    sweep.point = FromBullet(callback.m_hitPointWorld);
    sweep.normal = FromBullet(callback.m_hitNormalWorld.normalized());
    sweep.collider = ColliderOf(callback.m_hitCollisionObject);
    return sweep;
}

void CharacterController::Report(const Sweep& sweep, const Vector3& direction, float length) {
    // At most 8 hits are kept per move; later ones still steer the capsule but are not reported.
    if (!sweep.collider || _hits.size() >= 8) return;
    ControllerColliderHit hit;
    hit.controller = this;
    hit.collider = sweep.collider;
    hit.rigidbody = sweep.collider->AttachedRigidbody();
    hit.point = sweep.point;
    hit.normal = sweep.normal;
    hit.moveDirection = direction;
    hit.moveLength = length;
    _hits.push_back(hit);
}

// Moves up to a surface, then turns the remaining motion along it and sweeps again. With asGround
// set, the flags stay untouched and steep normals are not flattened, so the capsule can slide down
// a slope.
Vector3 CharacterController::Slide(Vector3 position, Vector3 delta, bool asGround) {
    for (int iteration = 0; iteration < SlideIterations; ++iteration) {
        const float length = glm::length(delta);
        if (!(length > 1e-6f)) break;
        const Vector3 direction = delta / length;
        const Sweep sweep = Cast(position, delta);
        if (!sweep.hit) {
            position += delta;
            break;
        }
        // Stops short by the skin width so the next sweep does not start in contact: a hit at 0.5
        // with a skin of 0.08 allows 0.42. A surface already inside the skin gives 0, not a step
        // back.
        const float travel = std::max(0.0f, sweep.distance - _skinWidth);
        // A hit with practically no way to go hints at an overlap; the flag makes the next Move
        // run Recover first.
        if (sweep.distance < 1e-4f) _stuck = true;
        position += direction * travel;
        Report(sweep, direction, length);
        Vector3 normal = sweep.normal;
        if (!asGround) {
            if (Walkable(normal)) {
                _flags = static_cast<CollisionFlags>(_flags | CollisionBelow);
            } else {
                _flags = static_cast<CollisionFlags>(_flags | (normal.y < -0.5f ? CollisionAbove : CollisionSides));
                // Too steep to climb: it stops the walk like an upright wall.
                const Vector3 flat{normal.x, 0, normal.z};
                // A nearly level face, such as a flat ceiling, has no sideways direction to slide
                // along and would give a useless normal.
                if (glm::length(flat) < 1e-4f) break;
                normal = glm::normalize(flat);
            }
        }
        // Takes away the part that presses into the surface. Left (1, 0, 1) against normal (-1, 0,
        // 0) has a dot of -1 and becomes (0, 0, 1), which runs along the wall.
        const Vector3 left = direction * (length - travel);
        delta = left - normal * glm::dot(left, normal);
    }
    return position;
}

// Splits the motion into up, side and down so that a low edge can be climbed. Besides the new
// position it sets walkableBelow and _landedSteep, the latter telling Move to try again without
// the step.
Vector3 CharacterController::Passes(Vector3 position, const Vector3& motion, bool step, bool& walkableBelow) {
    walkableBelow = false;
    _landedSteep = false;
    const Vector3 horizontal{motion.x, 0, motion.z};
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);

    // Up: the jump, or lifting over a step before walking.
    float climbed = 0;
    const float up = rise + (step ? _stepOffset : 0.0f);
    if (up > 0) {
        const Sweep sweep = Cast(position, Vector3{0, up, 0});
        climbed = sweep.hit ? std::max(0.0f, sweep.distance - _skinWidth) : up;
        // Only a real jump reports a blow from above; a ceiling that merely shortens the step's
        // lift stays silent.
        if (sweep.hit && rise > 0) {
            _flags = static_cast<CollisionFlags>(_flags | CollisionAbove);
            Report(sweep, Math::Up, up);
        }
        position.y += climbed;
    }

    // Side: along the ground, sliding on what it meets.
    position = Slide(position, horizontal, false);

    // Down: back over the step and the fall, probing a little further for the ground.
    if (rise > 0) return position;
    // Undoes the lift actually gained, not the full step offset, which a low ceiling may have cut
    // short. A lift of 0.3 and a fall of 0.02 make 0.32.
    const float down = (step ? climbed : 0.0f) + fall;
    const float probe = down + 2 * _skinWidth;
    const Sweep sweep = Cast(position, Vector3{0, -probe, 0});
    if (!sweep.hit) {
        position.y -= down;
        return position;
    }
    // The probe reaches two skin widths further than the capsule may drop. Ground in that margin
    // still counts as below, but the clamp keeps the capsule from being pulled down to it.
    const float travel = std::clamp(sweep.distance - _skinWidth, 0.0f, down);
    position.y -= travel;
    Report(sweep, -Math::Up, down);
    if (Walkable(sweep.normal)) {
        walkableBelow = true;
        _flags = static_cast<CollisionFlags>(_flags | CollisionBelow);
    } else {
        // Too steep to stand on: what is left of the fall slides down along it.
        _landedSteep = true;
        _flags = static_cast<CollisionFlags>(_flags | CollisionSides);
        const float rest = down - travel;
        if (rest > 1e-5f) {
            const Vector3 left{0, -rest, 0};
            // Projecting the unused fall onto the slope turns it into a slide. Passing true keeps
            // this second slide from treating the slope as a wall.
            position = Slide(position, left - sweep.normal * glm::dot(left, sweep.normal), true);
        }
    }
    return position;
}

// Puts the collision object at the position, sums the pushes out of everything it overlaps and
// repeats, since leaving one collider can lead into another. Only the position and the Bullet
// object change here; the transform follows in Place.
bool CharacterController::Recover(Vector3& position) {
    bool moved = false;
    btCollisionObject& object = *_object;
    for (int iteration = 0; iteration < RecoverIterations; ++iteration) {
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(ToBullet(position));
        object.setWorldTransform(pose);
        PenetrationCallback callback(&object);
        PhysicsWorld::Current().Bullet().contactTest(&object, callback);
        if (callback.count == 0) break;
        const Vector3 push = FromBullet(callback.push);
        // Pushes from opposite sides can cancel out, and normalizing a sum near zero would yield
        // no usable direction.
        if (!Finite(push) || glm::length(push) < 1e-4f) break;
        // Half a skin width extra leaves a small gap, so the following sweep does not begin
        // touching.
        position += push + glm::normalize(push) * _skinWidth * 0.5f;
        moved = true;
    }
    return moved;
}

void CharacterController::Place(const Vector3& center) {
    PhysicsWorld& world = PhysicsWorld::Current();
    // When the world was in step before this move, the move keeps it so: only this
    // capsule and the colliders it carries moved, so the next query need not look at every collider.
    const bool wasInStep = world._syncedChange == Transform::LastChangeStamp();
    Transform& transform = GetTransform();
    // The sweeps work on the capsule's centre while the transform holds the object's position, so
    // the offset comes off again.
    transform.SetPosition(center - _center);
    _lastCenter = center;
    _placed = true;
    if (!_object) return;
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(ToBullet(center));
    _object->setWorldTransform(pose);
    // Setting the transform alone leaves the old bounds in the broadphase, and later queries could
    // miss the capsule at its new place.
    world.Bullet().updateSingleAabb(_object.get());
    _syncedStamp = transform.ChainChangeStamp();
    // If something else had changed before this move, marking the world as synced would hide that
    // change from the next sync.
    if (!wasInStep) return;
    _carried.clear();
    for (const auto& child : GetGameObject().Children()) child->GetComponentsInChildren(_carried);
    for (Collider* carried : _carried)
        if (carried->InWorld()) world.Place(*carried);
    // Read again because SetPosition itself counts as a change; the value from before the move
    // would look out of date.
    world._syncedChange = Transform::LastChangeStamp();
}

CollisionFlags CharacterController::Move(const Vector3& requested) {
    if (!_object) return CollisionNone;
    Vector3 motion = requested;
    if (!Finite(motion)) {
        Log::Warning("CharacterController.Move of " + GetGameObject().Path() + " ignored a motion that is not a number");
        motion = Vector3{0, 0, 0};
    }
    // A motion below the minimum leaves the capsule alone and returns the flags of the last real
    // move, so a standing character does not lose its ground contact.
    if (glm::length(motion) < _minMoveDistance) {
        _velocity = Vector3{0, 0, 0};
        return _flags;
    }
    // Must come before any sweep, so that colliders moved since the last query are met where they
    // now stand.
    PhysicsWorld::Current().SyncIfMoved();
    Vector3 start = GetTransform().Position() + _center;
    // Placed from outside (a teleport, the first move) or jammed last time: step out of overlaps first.
    if (!_placed || glm::length(start - _lastCenter) > 1e-4f || _stuck) Recover(start);
    _stuck = false;

    const bool wasGrounded = IsGrounded();
    // Stepping needs ground under the feet and some sideways motion, and is left out while rising
    // so a jump is not lifted by the step offset as well.
    const bool step = wasGrounded && motion.y <= 0 && (motion.x != 0 || motion.z != 0) && _stepOffset > 0;
    _flags = CollisionNone;
    _hits.clear();
    bool walkable = false;
    Vector3 end = Passes(start, motion, step, walkable);
    if (step && _landedSteep) {
        // The step landed on something too steep: walk again without climbing.
        _flags = CollisionNone;
        _hits.clear();
        // Starts again from the same start, with flags and hits cleared, so nothing of the
        // rejected attempt remains in the result.
        end = Passes(start, motion, false, walkable);
    }
    if (!Finite(end)) end = start;

    const float dt = Time::DeltaTime();
    // Measured from the start after Recover, so being pushed out of an overlap does not show up as
    // speed. A frame time of 0 gives zero velocity.
    _velocity = dt > 0 ? (end - start) / dt : Vector3{0, 0, 0};
    Place(end);

    if (!_hits.empty()) {
        // A copy, because a listener may call Move again, which clears _hits while this loop is
        // running.
        const std::vector<ControllerColliderHit> hits = _hits;
        Behaviour* listeners[16];
        int count = 0;
        // Listeners are gathered before the first call, so a handler that adds components does not
        // disturb this walk. Inactive ones and this controller are left out, and those past the
        // sixteenth are not called.
        for (const auto& component : GetGameObject().Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
                if (behaviour != this && behaviour->IsActiveAndEnabled() && count < 16) listeners[count++] = behaviour;
        for (const ControllerColliderHit& hit : hits)
            for (int i = 0; i < count; ++i) {
                // Caught for each call, so one failing listener does not keep the others from
                // hearing the hit.
                try {
                    listeners[i]->OnControllerColliderHit(hit);
                } catch (const std::exception& error) {
                    Log::Error("Exception in OnControllerColliderHit of " + GetGameObject().Path() + ": " + error.what());
                }
            }
    }
    return _flags;
}

}  // namespace engine

REGISTER_COMPONENT_AS(engine::CharacterController, "CharacterController")

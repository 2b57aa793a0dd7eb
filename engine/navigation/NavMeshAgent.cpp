/*
 * Walks an object along corner points computed once per destination, spending a distance budget of
 * speed times frame time each update. SetDestination asks the shared mesh for a path and stores
 * its corners; Update moves toward the front corner and drops each one it passes. The corner list
 * is the state the methods share: empty means no path, and walking never empties it because the
 * last corner stays until ResetPath or a new destination.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// How far from the surface the agent and its goal may stand and still count as on it.
constexpr float Snap = 2.0f;

// The absolute dot treats q and -q as the same rotation, and the cap at 1 keeps rounding from
// pushing acos out of its domain. With 90 degrees to go and 4 allowed, slerp gets 4 / 90, about
// 0.044 of the way.
Quaternion TurnTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = 2.0f * std::acos(cosine) * Math::Rad2Deg;
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

}  // namespace

NavMeshWorld& NavMeshWorld::Current() { return Engine::Current().GetSystem<NavMeshWorld>(); }

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    const NavMesh* mesh = NavMeshWorld::Current().Mesh();
    path = mesh ? mesh->CalculatePath(GetTransform().Position(), target, Snap) : NavMeshPath{};
    return path.status != NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavMeshPath path;
    // Stored before the path is known, so Destination() names the requested goal even when the
    // call fails.
    _destination = target;
    if (!CalculatePath(target, path)) {
        ResetPath();
        return false;
    }
    _status = path.status;
    _corners = std::move(path.corners);
    // The first corner is where the agent stands.
    if (!_corners.empty()) _corners.erase(_corners.begin());
    // A path of a single corner would leave the list empty and read as no path. The agent's own
    // position stands in, giving a remaining distance of 0.
    if (_corners.empty()) _corners.push_back(GetTransform().Position());
    return true;
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::RemainingDistance() const {
    if (_corners.empty()) return std::numeric_limits<float>::infinity();
    float distance = 0;
    Vector3 at = GetTransform().Position();
    for (const Vector3& corner : _corners) {
        distance += glm::distance(at, corner);
        at = corner;
    }
    return distance;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    _isStopped = stopped;
    if (stopped) _velocity = Vector3{0, 0, 0};
}

void NavMeshAgent::OnDisable() { _velocity = Vector3{0, 0, 0}; }

void NavMeshAgent::Update() {
    const float dt = Time::DeltaTime();
    _velocity = Vector3{0, 0, 0};
    // The negated comparisons also turn away NaN, and a dt of 0 would divide the velocity by zero
    // below.
    if (_isStopped || _corners.empty() || !(dt > 0) || !(speed > 0)) return;
    Transform& transform = GetTransform();
    const Vector3 start = transform.Position();
    Vector3 at = start;
    float budget = speed * dt;
    // The last corner stays as the goal, so the remaining distance reads 0 on arrival.
    while (budget > 0) {
        const Vector3 toCorner = _corners.front() - at;
        const float length = glm::length(toCorner);
        // At speed 1.5 and dt 0.1 the budget is 0.15: a corner 0.1 away is reached and the other
        // 0.05 goes toward the next. Length exceeds a positive budget here, so the division never
        // meets 0.
        if (length > budget) {
            at += toCorner * (budget / length);
            break;
        }
        at = _corners.front();
        budget -= length;
        if (_corners.size() == 1) break;
        _corners.erase(_corners.begin());
    }
    // The walk along the path is the velocity; settling the feet onto the surface is not.
    _velocity = (at - start) / dt;
    if (const NavMesh* mesh = NavMeshWorld::Current().Mesh()) {
        float height = at.y;
        if (mesh->SurfaceHeight(at, Snap, height)) at.y = height;
    }
    transform.SetPosition(at);
    // Height is left out so a slope does not tilt the agent; a nearly vertical step gives no
    // heading and keeps the old rotation.
    Vector3 flat{at.x - start.x, 0, at.z - start.z};
    if (glm::length(flat) > 1e-5f)
        transform.SetRotation(TurnTowards(transform.Rotation(), Math::LookRotation(flat), angularSpeed * dt));
}

}  // namespace engine

REGISTER_COMPONENT(engine::NavMeshAgent)

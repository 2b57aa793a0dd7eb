/*
 * Cycles between walking to a random waypoint and waiting there, with Update as the driver. Each
 * waypoint comes from GetRandomWaypoint, goes to the agent through SetDestination and is watched
 * by HasArrived. The start point taken by the base class at waking is both the centre of the
 * wandering and the fallback.
 */
#include "inventory/islands/NawMeshMovement.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "inventory/islands/CreatureRandom.h"
#include "engine/time/Time.h"

namespace game {

namespace {

// A direction drawn evenly over the sphere: a point inside the unit ball, made unit length.
Vector3 RandomDirection() {
    RandomSource& random = CreatureRandom::Source();
    for (;;) {
        // Points are drawn in a cube and kept only inside the ball; using the corners too would
        // favour diagonal directions.
        const Vector3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        const float length = glm::length(point);
        // The middle itself has no direction to give.
        if (length <= 1 && length > 1e-4f) return point / length;
    }
}

}  // namespace

void NawMeshMovement::OnEnable() {
    if (NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->SetEnabled(true);
        agent->SetIsStopped(true);
        agent->SetSpeed(moveSpeed);
    }
    currentWaypoint.reset();
}

void NawMeshMovement::OnDisable() {
    if (NavMeshAgent* agent = navMeshAgent.Get()) agent->SetEnabled(false);
}

Vector3 NawMeshMovement::GetRandomWaypoint() const {
    const Vector3 candidate = startPosition + RandomDirection() * CreatureRandom::Source().Range(0.0f, areaRadius);
    const NavMesh* mesh = NavMeshWorld::Current().Mesh();
    const NavMeshAgent* agent = navMeshAgent.Get();
    Vector3 onMesh{candidate};
    // With areaRadius 3 the candidate lies up to 3 units from the start, and a mesh point is
    // sought within 3.6 of it.
    if (!mesh || !agent || !mesh->SamplePosition(candidate, areaRadius * 1.2f, onMesh)) return startPosition;
    NavMeshPath path;
    if (!agent->CalculatePath(onMesh, path) || path.status != NavMeshPathStatus::PathComplete) return startPosition;
    return onMesh;
}

bool NawMeshMovement::SetDestination(const Vector3& point) {
    NavMeshAgent* agent = navMeshAgent.Get();
    if (!agent) return false;
    agent->SetIsStopped(false);
    return agent->SetDestination(point);
}

bool NawMeshMovement::HasArrived() const {
    const NavMeshAgent* agent = navMeshAgent.Get();
    // A path still being worked out has no remaining distance to go by yet, so it does not count
    // as arrival.
    if (!agent || agent->PathPending()) return false;
    const float remaining = agent->RemainingDistance();
    return std::isfinite(remaining) && remaining <= arriveDistance;
}

void NawMeshMovement::Update() {
    if (!currentWaypoint) {
        currentWaypoint = GetRandomWaypoint();
        SetDestination(*currentWaypoint);
    }
    const float now = Time::TimeF();
    if (wait) {
        if (now - arriveTime > waitTime) {
            wait = false;
            currentWaypoint = GetRandomWaypoint();
            SetDestination(*currentWaypoint);
        }
    } else if (HasArrived()) {
        wait = true;
        arriveTime = now;
        // The agent stands through the pause; SetDestination releases it again.
        if (NavMeshAgent* agent = navMeshAgent.Get()) agent->SetIsStopped(true);
    }
}

}  // namespace game

REGISTER_COMPONENT(game::NawMeshMovement)

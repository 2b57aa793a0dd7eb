/*
 * Alternates between travelling to a waypoint and resting there, with `wait` telling Update which
 * of the two applies. Arrival starts the rest, and the end of the rest draws the next waypoint.
 */
#include "inventory/islands/FreeMovement.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "inventory/islands/CreatureRandom.h"
#include "engine/time/Time.h"
#include "inventory/islands/CreatureSteps.h"

namespace game {

Vector3 FreeMovement::GetRandomWaypoint() const {
    // Value() * size: uniform between 0 and the size whichever its sign.
    RandomSource& random = CreatureRandom::Source();
    const Vector3 inBox{random.Value() * moveZoneSize.x, random.Value() * moveZoneSize.y, random.Value() * moveZoneSize.z};
    // With a start x of 10, a centre of -0.5 and a size of 1 the draw covers 9.5 to 10.5.
    return startPosition + moveZoneCenter + inBox;
}

bool FreeMovement::HasArrived() const {
    return glm::distance(GetTransform().Position(), currentWaypoint) <= arriveDistance;
}

void FreeMovement::Update() {
    const float now = Time::TimeF();
    if (wait) {
        if (now - arriveTime > waitTime) {
            wait = false;
            currentWaypoint = GetRandomWaypoint();
        }
        return;
    }
    if (HasArrived()) {
        wait = true;
        arriveTime = now;
        return;
    }
    const float dt = Time::DeltaTime();
    Transform& transform = GetTransform();
    const Vector3 moved = creature::MoveTowards(transform.Position(), currentWaypoint, moveSpeed * dt);
    transform.SetPosition(moved);
    const Vector3 ahead = currentWaypoint - moved;
    // A step that lands on the waypoint leaves no direction to look in, so the rotation is kept.
    if (glm::length(ahead) > 1e-6f) {
        // A share of the remaining turn, not an angle: speed 4 and 0.05 s give 0.2. The clamp
        // keeps a long frame (0.5 s gives 2) from turning past the goal.
        const float t = std::clamp(rotationSpeed * dt, 0.0f, 1.0f);
        transform.SetRotation(glm::slerp(transform.Rotation(), Math::LookRotation(ahead), t));
    }
}

}  // namespace game

REGISTER_COMPONENT(game::FreeMovement)

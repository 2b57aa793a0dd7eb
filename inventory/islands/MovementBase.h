#pragma once
// What both creature movers share: their speeds, their pause at each waypoint, how near a
// waypoint counts as there, and the point they started from (taken when they wake), around
// which they wander.
#include "core/Game.h"

namespace game {

class MovementBase : public Behaviour {
public:
    void Awake() override { startPosition = GetTransform().Position(); }

    Vector3 StartPosition() const { return startPosition; }
    float MoveSpeed() const { return moveSpeed; }
    float RotationSpeed() const { return rotationSpeed; }
    float WaitTime() const { return waitTime; }
    float ArriveDistance() const { return arriveDistance; }

    FIELDS(MovementBase, moveSpeed, rotationSpeed, waitTime, arriveDistance)

protected:
    float moveSpeed = 1;
    float rotationSpeed = 5;
    float waitTime = 2;
    float arriveDistance = 0.2f;
    Vector3 startPosition{0, 0, 0};
};

}  // namespace game

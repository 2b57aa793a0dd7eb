#pragma once
// Wanders in a box, flying or crawling straight at each point: the box's corner (not its
// middle) lies at the start point + `moveZoneCenter` and it reaches `moveZoneSize` from there.
// At each point it waits `waitTime` seconds of game time, then draws the next one. Enabling
// draws a new point; disabling keeps the current one.
//
// Scene data: { "type": "FreeMovement", "moveSpeed": 0.6, "rotationSpeed": 4, "waitTime": 1.5,
//               "arriveDistance": 0.05, "moveZoneSize": [1, 0.3, 1], "moveZoneCenter": [-0.5, 0, -0.5] }
#include "inventory/islands/MovementBase.h"

namespace game {

class FreeMovement : public MovementBase {
public:
    void OnEnable() override { currentWaypoint = GetRandomWaypoint(); }
    void Update() override;

    Vector3 GetRandomWaypoint() const;
    bool HasArrived() const;
    Vector3 CurrentWaypoint() const { return currentWaypoint; }
    bool Waiting() const { return wait; }

    FIELDS_EXTEND(FreeMovement, MovementBase, moveZoneSize, moveZoneCenter)

private:
    Vector3 moveZoneSize{1, 1, 1};
    Vector3 moveZoneCenter{0, 0, 0};
    Vector3 currentWaypoint{0, 0, 0};
    float arriveTime = 0;
    bool wait = false;
};

}  // namespace game

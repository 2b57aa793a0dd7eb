#pragma once
// Walks a creature between random reachable points of the navigation mesh within `areaRadius`
// of its start point, pausing `waitTime` seconds of game time at each. A point the mesh does
// not hold, or one no complete path reaches, sends it back to its start point instead.
// Enabling switches its agent on (standing, at `moveSpeed`) and forgets the waypoint;
// disabling switches the agent off.
//
// Scene data: { "type": "NawMeshMovement", "navMeshAgent": { "ref": "/Crab", "component": "NavMeshAgent" },
//               "moveSpeed": 0.8, "waitTime": 3, "arriveDistance": 0.3, "areaRadius": 4 }
#include <optional>

#include "engine/navigation/NavMeshAgent.h"
#include "inventory/islands/MovementBase.h"

namespace game {

class NawMeshMovement : public MovementBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vector3 GetRandomWaypoint() const;
    bool SetDestination(const Vector3& point);
    bool HasArrived() const;
    std::optional<Vector3> CurrentWaypoint() const { return currentWaypoint; }
    bool Waiting() const { return wait; }
    NavMeshAgent* Agent() const { return navMeshAgent.Get(); }
    void SetNavMeshAgent(NavMeshAgent* agent) { navMeshAgent = agent; }

    FIELDS_EXTEND(NawMeshMovement, MovementBase, navMeshAgent, areaRadius)

private:
    Handle<NavMeshAgent> navMeshAgent;
    float areaRadius = 3;
    std::optional<Vector3> currentWaypoint;
    float arriveTime = 0;
    bool wait = false;
};

}  // namespace game

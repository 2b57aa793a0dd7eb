#pragma once
// A walker on the run's navigation mesh (NavMeshWorld): given a destination it computes a
// path at once (never pending), walks its corners at `speed` metres per second, keeps its feet
// on the surface and turns toward where it goes at `angularSpeed` degrees per second.
// Stopped, it stands where it is and keeps its path.
//
//   { "type": "NavMeshAgent", "speed": 1.2, "angularSpeed": 240 }
#include <memory>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    void Update() override;

    // Sets the goal and computes the path; false when there is no mesh, the agent or the
    // goal is off it, or no path comes out.
    bool SetDestination(const Vector3& target);
    // The path from where the agent stands, without walking it.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    void ResetPath();
    bool HasPath() const { return !_corners.empty(); }
    bool PathPending() const { return false; }
    NavMeshPathStatus PathStatus() const { return _status; }
    // What is left of the path in metres; infinite while there is none.
    float RemainingDistance() const;
    Vector3 Destination() const { return _destination; }
    Vector3 Velocity() const { return _velocity; }

    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped);
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float AngularSpeed() const { return angularSpeed; }

    FIELDS(NavMeshAgent, speed, angularSpeed)

protected:
    void OnDisable() override;

private:
    float speed = 1.5f;
    float angularSpeed = 240;
    bool _isStopped = false;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;  // still ahead, the next first
    Vector3 _destination{0, 0, 0};
    Vector3 _velocity{0, 0, 0};
};

// The run's navigation mesh, which agents walk on: whoever builds the ground's mesh hands it
// over here; none until then.
class NavMeshWorld : public EngineSystem {
public:
    static NavMeshWorld& Current();
    const NavMesh* Mesh() const { return _mesh.get(); }
    void SetMesh(std::shared_ptr<const NavMesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<const NavMesh> _mesh;
};

}  // namespace engine

#pragma once
// The ground creatures walk on: when it wakes it gathers, below `_ground`, the terrains and the
// box colliders on `_groundLayers` (the surface) and the solid box colliders on
// `_obstacleLayers` (huts, palms, the shore walls), leaves out what lies wholly below
// `_seaLevel`, builds the navigation mesh over them and hands it to the run's agents.
// A build that fails logs why, naming the object; the creatures then stay where they stand.
//
// Scene data: { "type": "IslandsNavMesh", "_ground": { "ref": "/World/Islands/Terrain" },
//               "_groundLayers": ["Ground"], "_obstacleLayers": ["Obstacle", "Boundary"], "_seaLevel": 1.2 }
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/LayerMaskJson.h"

namespace game {

class IslandsNavMesh : public Behaviour {
public:
    void Awake() override { Build(); }
    void OnDestroy() override;
    // Builds (again) from what lies below the ground root now; false when it failed.
    bool Build();

    const NavMesh* Mesh() const { return _mesh.get(); }
    void SetGround(GameObject* ground) { _ground = ground; }

    // The triangles below a root in world space, as the build takes them.
    struct Triangles {
        std::vector<Vector3> vertices;
        std::vector<std::uint32_t> indices;
    };
    Triangles Gather() const;

    FIELDS(IslandsNavMesh, _ground, _groundLayers, _obstacleLayers, _seaLevel, _cellSize, _agentRadius, _agentHeight,
           _agentMaxClimb, _maxSlope)

private:
    Handle<GameObject> _ground;
    LayerMask _groundLayers = LayerMask::None();
    LayerMask _obstacleLayers = LayerMask::None();
    float _seaLevel = -1000;
    float _cellSize = 0.25f;
    float _agentRadius = 0.3f;
    float _agentHeight = 1.0f;
    float _agentMaxClimb = 0.4f;
    float _maxSlope = 45;
    std::shared_ptr<NavMesh> _mesh;
};

}  // namespace game

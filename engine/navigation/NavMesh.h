#pragma once
// A walkable surface built from triangles (Recast), with the queries creatures need (Detour):
// the nearest point of the surface and paths between two points. The engine knows nothing of
// what the triangles are: whoever builds a mesh hands them over in world space.
//
// A triangle counts as ground when cross(b - a, c - a) points up within `maxSlope` degrees;
// every triangle, ground or not, blocks what lies inside it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct NavMeshBuildSettings {
    float cellSize = 0.25f;    // metres across one grid cell
    float cellHeight = 0.1f;   // metres per height step
    float agentHeight = 1.0f;  // room a walker needs above the ground
    float agentRadius = 0.3f;  // kept clear of walls and edges
    float agentMaxClimb = 0.4f;
    float maxSlope = 45.0f;     // degrees
    float minRegionArea = 4;    // square metres: smaller islands of ground are dropped
};

// The outcome of a path query, as a walker reads it.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;  // from the start to the end, on the surface
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the surface over the triangles (three indices each). False, with what went
    // wrong in `error`, when the input is unsound or nothing walkable comes out; the mesh is
    // then empty.
    bool Build(const std::vector<Vector3>& vertices, const std::vector<std::uint32_t>& indices,
               const NavMeshBuildSettings& settings, std::string& error);
    bool Empty() const;
    int PolygonCount() const;

    // The nearest point of the surface within maxDistance of point (a sphere); false when none.
    bool SamplePosition(const Vector3& point, float maxDistance, Vector3& hit) const;
    // A path between two points, each first moved to the nearest surface point within
    // `snap` metres. Complete when it reaches the polygon of `to`; partial when it ends at the
    // nearest reachable point; invalid when either end is off the surface.
    NavMeshPath CalculatePath(const Vector3& from, const Vector3& to, float snap = 2.0f) const;
    // The height of the surface under a point within `snap` metres of it.
    bool SurfaceHeight(const Vector3& point, float snap, float& height) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine

/*
 * Builds the navigation mesh from the terrains and box colliders under _ground and makes it the
 * current one of NavMeshWorld. Gather collects world-space triangles, Build hands them to NavMesh
 * with the agent settings, and OnDestroy withdraws the result. A failed build clears the current
 * mesh too, so agents are not left on an older one.
 */
#include "world/islands/IslandsNavMesh.h"

#include <array>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/terrain/Terrain.h"

namespace game {

namespace {

using Triangles = IslandsNavMesh::Triangles;

// Adds one triangle, turned so that cross(b - a, c - a) points along `outward`.
void AddTriangle(Triangles& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& outward,
                 float seaLevel) {
    // Dropped when all three corners are under the sea; a triangle crossing the shore stays whole,
    // unclipped. With seaLevel 0, heights -2, -1 and 0.5 are kept, while -2, -1 and -0.1 are not.
    if (a.y < seaLevel && b.y < seaLevel && c.y < seaLevel) return;
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    // A negative dot means the winding faces inward, and swapping b and c reverses it. For a
    // (0,0,0), b (1,0,0), c (0,0,1) the cross is (0,-1,0); against an outward of (0,1,0) that
    // gives -1, so the triangle is flipped.
    const bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0;
    out.vertices.push_back(a);
    out.vertices.push_back(flip ? c : b);
    out.vertices.push_back(flip ? b : c);
    out.indices.insert(out.indices.end(), {first, first + 1, first + 2});
}

// The w of 1 makes the matrix's translation apply to the point.
Vector3 Apply(const Matrix4& matrix, const Vector3& point) { return Vector3(matrix * Vector4(point, 1.0f)); }

void AddTerrain(Triangles& out, const Terrain& terrain, float seaLevel) {
    const Terrain::Mesh& mesh = terrain.GetMesh();
    // Each vertex once, through the object's matrix taken once.
    const Matrix4 toWorld = terrain.GetTransform().LocalToWorldMatrix();
    std::vector<Vector3> world;
    world.reserve(mesh.vertices.size());
    for (const Terrain::Vertex& vertex : mesh.vertices) world.push_back(Apply(toWorld, vertex.position));
    // The bound skips an incomplete last triple: with 7 indices, i takes 0 and 3 and the seventh
    // is left unread.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= world.size() || b >= world.size() || c >= world.size()) return;
        // A height field faces up everywhere.
        AddTriangle(out, world[a], world[b], world[c], Math::Up, seaLevel);
    }
}

void AddBox(Triangles& out, const BoxCollider& box, float seaLevel) {
    const Matrix4 toWorld = box.GetTransform().LocalToWorldMatrix();
    const Vector3 half = box.Size() * 0.5f;
    const Vector3 centre = box.Center();
    auto corner = [&](float x, float y, float z) {
        return Apply(toWorld, centre + Vector3{x * half.x, y * half.y, z * half.z});
    };
    const Vector3 middle = Apply(toWorld, centre);
    // Each face as two triangles, turned outward from the box's middle.
    const std::array<std::array<Vector3, 4>, 6> faces{{
        {corner(-1, 1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1)},
        {corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1)},
        {corner(-1, -1, -1), corner(1, -1, -1), corner(1, 1, -1), corner(-1, 1, -1)},
        {corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1)},
        {corner(-1, -1, -1), corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1)},
        {corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1)},
    }};
    for (const auto& face : faces) {
        // Points from the box's middle to the face's middle, both in world space, so it stays
        // right under rotation or mirroring. The corner order in the table therefore needs to run
        // around the face but not in a particular direction.
        const Vector3 outward = (face[0] + face[1] + face[2] + face[3]) * 0.25f - middle;
        AddTriangle(out, face[0], face[1], face[2], outward, seaLevel);
        AddTriangle(out, face[0], face[2], face[3], outward, seaLevel);
    }
}

}  // namespace

IslandsNavMesh::Triangles IslandsNavMesh::Gather() const {
    Triangles out;
    const GameObject* root = _ground.Get();
    if (!root) return out;
    for (const Terrain* terrain : root->GetComponentsInChildren<Terrain>())
        if (_groundLayers.Contains(terrain->GetGameObject().Layer())) AddTerrain(out, *terrain, _seaLevel);
    for (const BoxCollider* box : root->GetComponentsInChildren<BoxCollider>()) {
        const int layer = box->GetGameObject().Layer();
        // Boxes on obstacle layers go in beside the ground ones, unlike terrains, which must be on
        // a ground layer. Triggers block nothing, so they add no surface.
        if (box->IsTrigger() || !(_groundLayers.Contains(layer) || _obstacleLayers.Contains(layer))) continue;
        AddBox(out, *box, _seaLevel);
    }
    return out;
}

void IslandsNavMesh::OnDestroy() {
    // Agents of a later scene must not walk on ground that is gone.
    NavMeshWorld& world = NavMeshWorld::Current();
    // Another mesh may have become current since Build, and that one must stay.
    if (_mesh && world.Mesh() == _mesh.get()) world.SetMesh(nullptr);
}

bool IslandsNavMesh::Build() {
    const Triangles triangles = Gather();
    NavMeshBuildSettings settings;
    settings.cellSize = _cellSize;
    settings.agentRadius = _agentRadius;
    settings.agentHeight = _agentHeight;
    settings.agentMaxClimb = _agentMaxClimb;
    settings.maxSlope = _maxSlope;
    auto mesh = std::make_shared<NavMesh>();
    std::string error;
    // Tested before the empty result, because Gather also returns nothing without a root and the
    // next branch reads the path of _ground.
    if (!_ground.Get()) {
        error = "_ground names no object";
    } else if (triangles.indices.empty()) {
        error = "no ground lies below " + _ground->Path();
    } else {
        mesh->Build(triangles.vertices, triangles.indices, settings, error);
    }
    if (!error.empty()) {
        Log::Error("IslandsNavMesh " + GetGameObject().Path() + ": no navigation mesh, " + error);
        _mesh.reset();
        NavMeshWorld::Current().SetMesh(nullptr);
        return false;
    }
    // Kept as a member as well, so that OnDestroy can tell whether the current mesh is still this
    // one.
    _mesh = std::move(mesh);
    NavMeshWorld::Current().SetMesh(_mesh);
    return true;
}

}  // namespace game

REGISTER_COMPONENT(game::IslandsNavMesh)

/*
 * Builds the vertices and indices of the unit shapes on the CPU. Build picks a shape and appends
 * quads, lathed surfaces and discs to one mesh, each helper offsetting its indices by the vertices
 * already there. The helpers need not care about triangle order, because a last pass turns
 * triangles to agree with their normals; correct normals are therefore what everything depends on.
 * For round shapes, RoundShapeLevel chooses an index into the table of segment counts from the
 * size on screen.
 */
#include "engine/window/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// The corners run corner, corner + along, corner + along + up, corner + up, and share one normal,
// so neighbouring quads keep hard edges between them.
void AddQuad(PrimitiveMesh& mesh, Vector3 corner, Vector3 along, Vector3 up, Vector3 normal) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({corner, normal, {0, 0}});
    mesh.vertices.push_back({corner + along, normal, {1, 0}});
    mesh.vertices.push_back({corner + along + up, normal, {1, 1}});
    mesh.vertices.push_back({corner + up, normal, {0, 1}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution around Y: profile points (radius, height, normal in the profile plane).
struct ProfilePoint {
    float radius;
    float height;
    Vector2 normal;  // (outward, up)
    float v;
};

// Sweeps the profile around Y, one ring of vertices per point. Each ring has segments + 1 columns:
// the last repeats the first one's position but with u = 1 instead of 0, so the texture does not
// run backwards across the seam.
void AddLathe(PrimitiveMesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto rings = static_cast<std::uint32_t>(profile.size());
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& point : profile) {
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(angle), sn = std::sin(angle);
            mesh.vertices.push_back({{point.radius * c, point.height, point.radius * sn},
                                     glm::normalize(Vector3{point.normal.x * c, point.normal.y, point.normal.x * sn}),
                                     {static_cast<float>(s) / static_cast<float>(segments), point.v}});
        }
    }
    for (std::uint32_t r = 0; r + 1 < rings; ++r)
        for (std::uint32_t s = 0; s < columns - 1; ++s) {
            // The four corners of one cell: a and b are neighbours on ring r, c and d the same
            // columns on the next ring. With 8 segments there are 9 columns, so c is a + 9.
            const std::uint32_t a = base + r * columns + s, b = a + 1, c = a + columns, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
        }
}

void AddDisc(PrimitiveMesh& mesh, float height, float radius, bool up, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vector3 normal{0, up ? 1.0f : -1.0f, 0};
    mesh.vertices.push_back({{0, height, 0}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        mesh.vertices.push_back({{radius * std::cos(angle), height, radius * std::sin(angle)},
                                 normal,
                                 {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)}});
    }
    // Both discs use the same order around the centre. For the one facing down that order is
    // wrong, and FixWinding swaps it.
    for (int s = 0; s < segments; ++s) {
        const auto i = static_cast<std::uint32_t>(s);
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
    }
}

// Turns every triangle so that it is front-facing seen from the side its normals point to.
void FixWinding(PrimitiveMesh& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // The three normals are summed because they differ on curved surfaces; only the sign of
        // the sum against the face direction matters.
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The world is left-handed: seen from the front, a front face runs clockwise,
        // which is a cross product against the normal.
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

}  // namespace

// Tests the table from its last entry down to index 1 and returns the first whose gap to the true
// circle is at most half a pixel; index 0 is the untested fallback. With 16 segments the gap is
// about 0.0192 of the radius: 0.38 pixels at radius 20 passes, 0.58 at radius 30 does not.
int RoundShapeLevel(float radiusPixels) {
    // A chord of a circle of radius r in n steps lies r * (1 - cos(pi / n)) inside it.
    for (std::size_t level = kRoundShapeLevels.size(); level-- > 1;)
        if (radiusPixels * (1 - std::cos(kPi / static_cast<float>(kRoundShapeLevels[level]))) <= 0.5f) return static_cast<int>(level);
    return 0;
}

// These are the shapes whose geometry depends on the segment count in Build; the others ignore it.
bool IsRoundShape(PrimitiveShape shape) {
    return shape == PrimitiveShape::Sphere || shape == PrimitiveShape::Cylinder || shape == PrimitiveShape::Capsule;
}

PrimitiveMesh PrimitiveMesh::Build(PrimitiveShape shape, int segments) {
    PrimitiveMesh mesh;
    // Rounded down to a multiple of 4, and at least 4, so that halves and quarters of the count
    // are whole and a capsule's cap has at least one step: 30 becomes 28, and 3 becomes 4.
    const int kSegments = std::max(4, segments / 4 * 4);
    switch (shape) {
    case PrimitiveShape::Box: {
        const float h = 0.5f;
        AddQuad(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
        AddQuad(mesh, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        AddQuad(mesh, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});
        AddQuad(mesh, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
        AddQuad(mesh, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
        AddQuad(mesh, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
        mesh.boundsRadius = std::sqrt(3.0f) * h;
        break;
    }
    case PrimitiveShape::Sphere: {
        std::vector<ProfilePoint> profile;
        const int rings = kSegments / 2;
        for (int r = 0; r <= rings; ++r) {
            // Latitude from the south pole to the north. With 16 segments there are 8 steps, and r
            // = 4 gives 0, the equator.
            const float theta = -kPi / 2 + kPi * static_cast<float>(r) / static_cast<float>(rings);
            profile.push_back({0.5f * std::cos(theta), 0.5f * std::sin(theta), {std::cos(theta), std::sin(theta)},
                               static_cast<float>(r) / static_cast<float>(rings)});
        }
        AddLathe(mesh, profile, kSegments);
        mesh.boundsRadius = 0.5f;
        break;
    }
    case PrimitiveShape::Cylinder:
        // The side and the discs have their own vertices along the rim, since their normals are at
        // right angles there. The farthest point is on the rim: sqrt(0.5² + 1²) = sqrt(1.25).
        AddLathe(mesh, {{0.5f, -1, {1, 0}, 0}, {0.5f, 1, {1, 0}, 1}}, kSegments);
        AddDisc(mesh, 1, 0.5f, true, kSegments);
        AddDisc(mesh, -1, 0.5f, false, kSegments);
        mesh.boundsRadius = std::sqrt(1.25f);
        break;
    case PrimitiveShape::Capsule: {
        std::vector<ProfilePoint> profile;
        const int cap = kSegments / 4;
        for (int r = 0; r <= cap; ++r) {  // lower half sphere
            const float theta = -kPi / 2 + (kPi / 2) * static_cast<float>(r) / static_cast<float>(cap);
            profile.push_back({0.5f * std::cos(theta), -0.5f + 0.5f * std::sin(theta),
                               {std::cos(theta), std::sin(theta)}, 0.25f * static_cast<float>(r) / static_cast<float>(cap)});
        }
        // The lower half ends at height -0.5 and this one starts at 0.5 with the same radius, so
        // the lathe's strip between those two rings forms the straight side. It takes v from 0.25
        // to 0.75.
        for (int r = 0; r <= cap; ++r) {  // upper half sphere
            const float theta = (kPi / 2) * static_cast<float>(r) / static_cast<float>(cap);
            profile.push_back({0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta),
                               {std::cos(theta), std::sin(theta)},
                               0.75f + 0.25f * static_cast<float>(r) / static_cast<float>(cap)});
        }
        AddLathe(mesh, profile, kSegments);
        mesh.boundsRadius = 1;
        break;
    }
    case PrimitiveShape::Plane: {
        // 10 x 10 cells, so lighting and fog vary across it.
        const int cells = 10;
        for (int z = 0; z < cells; ++z)
            for (int x = 0; x < cells; ++x) {
                const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
                AddQuad(mesh, {-5.0f + static_cast<float>(x), 0, -5.0f + static_cast<float>(z)}, {1, 0, 0}, {0, 0, 1},
                        {0, 1, 0});
                // Replaces the 0 to 1 coordinates AddQuad gave each cell with ones spanning the
                // whole plane: x = -5 gives 0, x = 0 gives 0.5 and x = 5 gives 1.
                for (std::uint32_t i = base; i < base + 4; ++i)
                    mesh.vertices[i].uv = {(mesh.vertices[i].position.x + 5) / 10, (mesh.vertices[i].position.z + 5) / 10};
            }
        mesh.boundsRadius = std::sqrt(50.0f);
        break;
    }
    case PrimitiveShape::Quad:
        AddQuad(mesh, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
        mesh.boundsRadius = std::sqrt(0.5f);
        break;
    }
    // Has to run after all geometry is added, as it goes once over the finished index list.
    FixWinding(mesh);
    return mesh;
}

}  // namespace engine

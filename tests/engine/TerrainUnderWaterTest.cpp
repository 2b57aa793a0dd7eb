// The ground a camera above the sea cannot see: triangles wholly inside a water rectangle and
// below its level go last, so they are left out of the draw; everything else keeps its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/window/TerrainUnderWater.h"

using namespace engine;

namespace {

// One triangle per entry, each with its own three corners (local coordinates).
Terrain::Mesh Triangles(const std::vector<std::array<Vector3, 3>>& corners) {
    Terrain::Mesh mesh;
    for (const auto& triangle : corners)
        for (const Vector3& p : triangle) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({p, {0, 1, 0}, {1, 1, 1, 1}});
        }
    return mesh;
}

// The triangles (by their first index / 3) in the first `count` indices.
std::set<std::uint32_t> TrianglesIn(const std::vector<std::uint32_t>& ordered, std::size_t count) {
    std::set<std::uint32_t> found;
    for (std::size_t i = 0; i < count; i += 3) found.insert(ordered[i] / 3);
    return found;
}

}  // namespace

TEST(TerrainUnderWater, OnlyTrianglesWhollyUnderASurfaceGoLast) {
    const Terrain::Mesh mesh = Triangles({
        {{{1, 0, 1}, {2, 0, 1}, {1, 0, 2}}},      // 0: deep, inside the sea
        {{{1, 0, 1}, {2, 3, 1}, {1, 0, 2}}},      // 1: one corner above the level (a beach)
        {{{1, 3, 1}, {2, 3, 1}, {1, 3, 2}}},      // 2: dry land
        {{{9, 0, 1}, {12, 0, 1}, {9, 0, 2}}},     // 3: deep, but a corner lies past the sea's edge
        {{{1, 1, 1}, {2, 1, 1}, {1, 1, 2}}},      // 4: exactly at the level: seen, not hidden
        {{{20, 0, 20}, {21, 0, 20}, {20, 0, 21}}},  // 5: deep, under the pond
    });
    const std::vector<WaterSurface> waters = {{0, 10, 0, 10, 1.0f}, {19, 22, 19, 22, 0.5f}};
    std::vector<std::uint32_t> ordered;
    const std::size_t kept = OrderTrianglesAboveWater(mesh, Matrix4(1), waters, ordered);
    ASSERT_EQ(ordered.size(), mesh.indices.size());
    EXPECT_EQ(TrianglesIn(ordered, kept), (std::set<std::uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(TrianglesIn(ordered, ordered.size()), (std::set<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    // Each triangle keeps its corners in order, so it still faces the same way.
    for (std::size_t i = 0; i < ordered.size(); i += 3) {
        EXPECT_EQ(ordered[i + 1], ordered[i] + 1);
        EXPECT_EQ(ordered[i + 2], ordered[i] + 2);
    }
}

TEST(TerrainUnderWater, TheTerrainsPlaceInTheWorldCounts) {
    const Terrain::Mesh mesh = Triangles({{{{1, 0, 1}, {2, 0, 1}, {1, 0, 2}}}});
    const std::vector<WaterSurface> sea = {{0, 10, 0, 10, 1.0f}};
    std::vector<std::uint32_t> ordered;
    struct Case {
        const char* name;
        Vector3 offset;
        std::size_t kept;
    };
    for (const Case& c : {Case{"in place", {0, 0, 0}, 0}, Case{"raised above the sea", {0, 2, 0}, 3},
                          Case{"moved off the sea", {50, 0, 0}, 3}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OrderTrianglesAboveWater(mesh, glm::translate(Matrix4(1), c.offset), sea, ordered), c.kept);
    }
    // No water: everything is drawn.
    EXPECT_EQ(OrderTrianglesAboveWater(mesh, Matrix4(1), {}, ordered), 3u);
}

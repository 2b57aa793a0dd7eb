/*
 * Sorts a terrain's triangles by whether water hides them, so that a camera above the water can
 * draw just the front of the index list.
 */
#include "engine/window/TerrainUnderWater.h"

namespace engine {

std::size_t OrderTrianglesAboveWater(const Terrain::Mesh& mesh, const Matrix4& model, const std::vector<WaterSurface>& waters,
                                     std::vector<std::uint32_t>& ordered) {
    ordered.clear();
    ordered.reserve(mesh.indices.size());
    std::vector<std::uint32_t> under;
    // All three corners must lie in the same surface: a corner exactly at the level, or a triangle
    // spread over two neighbouring rectangles, counts as visible.
    auto hidden = [&](const Vector3 (&corners)[3]) {
        for (const WaterSurface& water : waters) {
            bool inside = true;
            for (const Vector3& p : corners)
                if (!(p.y < water.level && p.x >= water.minX && p.x <= water.maxX && p.z >= water.minZ && p.z <= water.maxZ)) {
                    inside = false;
                    break;
                }
            if (inside) return true;
        }
        return false;
    };
    const std::size_t triangles = mesh.indices.size() / 3;
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t* index = &mesh.indices[t * 3];
        bool valid = true;
        Vector3 corners[3];
        for (int i = 0; i < 3; ++i) {
            // Checked before the vertex is read; such a triangle is not tested and goes with the
            // visible ones.
            if (index[i] >= mesh.vertices.size()) {
                valid = false;
                break;
            }
            corners[i] = Vector3(model * Vector4(mesh.vertices[index[i]].position, 1));
        }
        std::vector<std::uint32_t>& target = valid && hidden(corners) ? under : ordered;
        target.insert(target.end(), index, index + 3);
    }
    const std::size_t kept = ordered.size();
    // With two triangles kept and one under, the list holds 9 indices and the result is 6.
    ordered.insert(ordered.end(), under.begin(), under.end());
    return kept;
}

}  // namespace engine

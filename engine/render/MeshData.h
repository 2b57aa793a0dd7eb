#pragma once
// A mesh drawn from data: data/meshes/<name>.json, written by the art scripts.
//
//   {
//    "vertices": [
//     [x, y, z, nx, ny, nz, r, g, b],      one line per vertex: position in metres in the
//     ...                                  object's own space, normal, colour 0..1
//    ],
//    "triangles": [0, 1, 2, 0, 2, 3, ...]  three vertex indices a, b, c per triangle
//   }
//
// Winding as the shapes': the world is left-handed, so a front face runs clockwise seen from
// its front, cross(b - a, c - a) pointing against its normals; back faces are not drawn.
// The colour multiplies the material's colour under the lit shaders. A flat piece seen from
// both sides (a fin, a leaf) carries its two faces. Every value is checked when the file loads:
// a missing, torn or out-of-range file is a DataError naming the file and the JSON path, and
// the counts are capped so that no file can make the game reserve more than a few megabytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/math/Math.h"

namespace engine {

struct MeshData {
    struct Vertex {
        Vector3 position;
        Vector3 normal;  // of unit length
        Vector3 color;
    };
    static constexpr std::size_t kMaxVertices = 65536;
    static constexpr std::size_t kMaxTriangles = 131072;
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;
    static constexpr float kMaxCoordinate = 10000;  // metres from the object's origin

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    Vector3 boundsMin{0};
    Vector3 boundsMax{0};
    float boundsRadius = 0;  // around the object's origin, as the shapes' are
    // Unique over the run, never reused, so a window may key its copies by it.
    std::uint64_t id = 0;

    std::size_t TriangleCount() const { return indices.size() / 3; }

    // Reads and checks a mesh document; throws DataError naming file and JSON path.
    static MeshData Parse(std::string_view text, const std::string& file);
};

// The run's meshes, each read once by name and kept for the run.
class MeshLibrary : public EngineSystem {
public:
    static MeshLibrary& Current();
    // data/meshes/<name>.json; throws DataError when it is missing or broken.
    const MeshData& Load(const std::string& name);
    // The mesh, or null (logged once) when it is missing or broken.
    const MeshData* Find(const std::string& name);

private:
    std::unordered_map<std::string, std::unique_ptr<MeshData>> _meshes;  // null: failed to load
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// The vertices (position, normal, uv) and triangles of one unit shape, wound so
// that front faces are counter-clockwise once the camera's Z flip is applied.
struct PrimitiveMesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    float boundsRadius = 0;  // around the origin

    static PrimitiveMesh Build(PrimitiveShape shape);
};

}  // namespace engine

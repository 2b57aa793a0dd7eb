#pragma once
#include <array>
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

    // Round shapes (sphere, cylinder, capsule) go round in `segments` steps (a multiple of 4,
    // at least 4); the others are the same at any count.
    static constexpr int kRoundSegments = 24;
    static PrimitiveMesh Build(PrimitiveShape shape, int segments = kRoundSegments);
};

// The steps a round shape needs at a radius of `radiusPixels` on the screen: the fewest of 24,
// 12 and 8 whose flat sides stay within half a pixel of the true outline (24 however near). A far
// shape sends a quarter of the triangles or less, which a software renderer pays for one by one.
inline constexpr std::array<int, 3> kRoundShapeLevels = {24, 12, 8};
int RoundShapeLevel(float radiusPixels);  // an index into kRoundShapeLevels
// Whether a shape's look depends on its steps round.
bool IsRoundShape(PrimitiveShape shape);

}  // namespace engine

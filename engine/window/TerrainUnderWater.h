#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/terrain/Terrain.h"

namespace engine {

// An opaque, level water surface: a rectangle in the world's x-z plane at a height.
struct WaterSurface {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    float level = 0;
    bool operator==(const WaterSurface&) const = default;
};

// The terrain's triangles in drawing order: first every triangle that may be seen from above
// the water, then those lying wholly under one of the surfaces (all three corners inside its
// rectangle and below its level), which only a camera under the water can see. Returns how
// many indices the first part holds.
std::size_t OrderTrianglesAboveWater(const Terrain::Mesh& mesh, const Matrix4& model, const std::vector<WaterSurface>& waters,
                                     std::vector<std::uint32_t>& ordered);

}  // namespace engine
